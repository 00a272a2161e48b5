#pragma once
// The house network's ad objects, as a mobile SDK hands them out. Their events (loaded, load
// failed, closed, reward earned) are raised on the network's worker thread; their handlers may
// be set from any thread. Show, Hide and Destroy belong to the frame loop.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/ads/HouseAdTypes.h"

namespace Engine::Ads {

struct HouseAdCore;

class HouseAd {
  public:
    virtual ~HouseAd() = default;
    const std::string& UnitId() const { return m_unitId; }
    bool IsTest() const { return m_test; }
    void Destroy();  // no event is raised after this
    bool IsDestroyed() const { return m_destroyed.load(); }

  protected:
    HouseAd(std::weak_ptr<HouseAdCore> core, std::string unitId, bool test);
    // Raises `event` on the worker unless the ad has been destroyed by then.
    void Raise(std::function<void()> event);
    // Opens the card; false when the network is gone.
    bool OpenCard(HouseAdKind kind, std::function<void()> watched, std::function<void()> closed);
    std::shared_ptr<HouseAdCore> Core() const { return m_core.lock(); }

    std::mutex m_handlers;  // guards every handler of the derived ad

  private:
    std::weak_ptr<HouseAdCore> m_core;  // locked on the frame loop only
    std::string m_unitId;
    bool m_test;
    std::atomic<bool> m_destroyed{false};
};

class HouseInterstitialAd : public HouseAd,
                            public std::enable_shared_from_this<HouseInterstitialAd> {
  public:
    HouseInterstitialAd(std::weak_ptr<HouseAdCore> core, std::string unitId, bool test)
        : HouseAd(std::move(core), std::move(unitId), test) {}
    void OnAdFullScreenContentClosed(std::function<void()> handler);
    // Once; false when it cannot open (shown before, destroyed, or the network is gone), and
    // then no closed event follows.
    bool Show();

  private:
    std::function<void()> m_closed;
    bool m_shown = false;
};

struct Reward {
    std::string type = "coins";
    int amount = 1;
};

class HouseRewardedAd : public HouseAd, public std::enable_shared_from_this<HouseRewardedAd> {
  public:
    HouseRewardedAd(std::weak_ptr<HouseAdCore> core, std::string unitId, bool test)
        : HouseAd(std::move(core), std::move(unitId), test) {}
    void OnAdFullScreenContentClosed(std::function<void()> handler);
    bool CanShowAd() const { return !m_shown && !IsDestroyed(); }
    // `onReward` runs on the worker once the player has watched to the end. False when it
    // cannot open, and then no event follows.
    bool Show(std::function<void(Reward)> onReward);

  private:
    std::function<void()> m_closed;
    std::function<void(Reward)> m_reward;
    bool m_shown = false;
};

class HouseBannerView : public HouseAd, public std::enable_shared_from_this<HouseBannerView> {
  public:
    HouseBannerView(std::weak_ptr<HouseAdCore> core, std::string unitId, bool test, AdSize size,
                    AdPosition position)
        : HouseAd(std::move(core), std::move(unitId), test), m_size(size), m_position(position) {}
    void OnBannerAdLoaded(std::function<void()> handler);
    void OnBannerAdLoadFailed(std::function<void(AdError)> handler);
    void LoadAd(AdRequest request);
    // A loaded banner shows itself, as an SDK's does, until hidden.
    void Show() { m_visible = true; }
    void Hide() { m_visible = false; }
    bool IsVisible() const { return m_visible.load() && m_loaded.load() && !IsDestroyed(); }
    AdPosition Position() const { return m_position; }
    AdSize Size() const { return m_size; }

  private:
    void Loaded();
    void Failed(AdError error);

    AdSize m_size;
    AdPosition m_position;
    std::function<void()> m_loadedHandler;
    std::function<void(AdError)> m_failedHandler;
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_visible{false};
};

}  // namespace Engine::Ads
