#pragma once
// The desktop build's own ad network: it serves the maker's house ads and behaves like a
// mobile ad SDK where it matters to the code above it. It starts asynchronously, loads take
// time and can fail (its settings say how), and every callback arrives on its own worker
// thread, never on the frame loop. Requests carry the configuration in effect when they were
// made, so the under-age tag can be checked. Call it from the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/HouseAdCore.h"
#include "engine/platform/ads/HouseAds.h"

namespace Engine::Ads {

class HouseAdNetwork {
  public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

    HouseAdNetwork(HouseAdSettings settings, HouseAdDisplay& display);
    ~HouseAdNetwork();  // stops the worker; callbacks not yet raised never are
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    void SetRequestConfiguration(RequestConfiguration configuration);
    RequestConfiguration GetRequestConfiguration() const;
    void SetiOSAppPauseOnBackground(bool pause);
    bool IosAppPausesOnBackground() const;
    void Initialize(std::function<void(InitializationStatus)> onComplete);

    void LoadInterstitial(const std::string& unitId, AdRequest request,
                          LoadCallback<HouseInterstitialAd> callback);
    void LoadRewarded(const std::string& unitId, AdRequest request,
                      LoadCallback<HouseRewardedAd> callback);
    std::shared_ptr<HouseBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                  AdPosition position);

    // Every load request so far, in order (any thread).
    std::vector<HouseAdRequestRecord> Requests() const;
    // True on the network's worker thread.
    bool OnNetworkThread() const { return m_core->worker.OnWorker(); }
    // The banner to draw this frame, or null.
    std::shared_ptr<const HouseBannerView> VisibleBanner() const;

  private:
    template <class Ad>
    void Load(HouseAdKind kind, const std::string& unitId, LoadCallback<Ad> callback);

    std::shared_ptr<HouseAdCore> m_core;
    std::vector<std::weak_ptr<HouseBannerView>> m_banners;
};

}  // namespace Engine::Ads
