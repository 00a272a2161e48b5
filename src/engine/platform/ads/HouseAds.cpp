/*
 * Carries ad events from a display card or a load delay to the game's handlers on the worker
 * thread. For full-screen ads, Show marks the ad as used and gives the display closures that hold
 * the ad; when called, they go through Raise, which posts the event. Banners have no card: LoadAd
 * posts a task that ends in Loaded or Failed. Handlers are copied under m_handlers and called
 * after it is released, so a handler may itself set handlers without deadlock.
 */
#include "engine/platform/ads/HouseAds.h"

#include <utility>

#include "engine/platform/ads/HouseAdCore.h"

namespace Engine::Ads {

HouseAd::HouseAd(std::weak_ptr<HouseAdCore> core, std::string unitId, bool test)
    : m_core(std::move(core)), m_unitId(std::move(unitId)), m_test(test) {}

void HouseAd::Destroy() {
    m_destroyed = true;
}

void HouseAd::Raise(std::function<void()> event) {
    auto core = m_core.lock();
    if (!core) return;
    // The task keeps a bare `this`; the events passed in capture a shared pointer to the ad, which
    // keeps it alive until they have run. Testing for destruction inside the task also silences
    // events that were posted before Destroy.
    core->worker.After(0, [this, event = std::move(event)] {
        if (!IsDestroyed()) event();
    });
}

bool HouseAd::OpenCard(HouseAdKind kind, std::function<void()> watched,
                       std::function<void()> closed) {
    auto core = m_core.lock();
    if (!core) return false;
    core->display.OpenCard({kind, m_test, core->settings.closeAfter, core->settings.watchSeconds,
                            std::move(watched), std::move(closed)});
    return true;
}

void HouseInterstitialAd::OnAdFullScreenContentClosed(std::function<void()> handler) {
    std::lock_guard lock(m_handlers);
    m_closed = std::move(handler);
}

bool HouseInterstitialAd::Show() {
    if (m_shown || IsDestroyed()) return false;
    // Set before the card opens, so an ad whose Show failed because the network was gone cannot be
    // shown again either.
    m_shown = true;
    auto self = shared_from_this();
    return OpenCard(HouseAdKind::Interstitial, nullptr, [self] {
        self->Raise([self] {
            std::function<void()> closed;
            {
                std::lock_guard lock(self->m_handlers);
                closed = self->m_closed;
            }
            if (closed) closed();
        });
    });
}

void HouseRewardedAd::OnAdFullScreenContentClosed(std::function<void()> handler) {
    std::lock_guard lock(m_handlers);
    m_closed = std::move(handler);
}

bool HouseRewardedAd::Show(std::function<void(Reward)> onReward) {
    if (!CanShowAd()) return false;
    m_shown = true;
    {
        std::lock_guard lock(m_handlers);
        m_reward = std::move(onReward);
    }
    auto self = shared_from_this();
    // One closure serves both card calls: true delivers only the reward, false only the closed
    // event. A player who closes early therefore causes a closed event and no reward.
    auto raise = [self](bool reward) {
        self->Raise([self, reward] {
            std::function<void()> closed;
            std::function<void(Reward)> earned;
            {
                std::lock_guard lock(self->m_handlers);
                if (reward)
                    earned = self->m_reward;
                else
                    closed = self->m_closed;
            }
            if (earned) earned(Reward{});
            if (closed) closed();
        });
    };
    return OpenCard(
        HouseAdKind::Rewarded, [raise] { raise(true); }, [raise] { raise(false); });
}

void HouseBannerView::OnBannerAdLoaded(std::function<void()> handler) {
    std::lock_guard lock(m_handlers);
    m_loadedHandler = std::move(handler);
}

void HouseBannerView::OnBannerAdLoadFailed(std::function<void(AdError)> handler) {
    std::lock_guard lock(m_handlers);
    m_failedHandler = std::move(handler);
}

void HouseBannerView::LoadAd(AdRequest) {
    auto core = Core();
    if (!core || IsDestroyed()) return;
    // The unit id is checked here and not when the banner is created, and each LoadAd adds its own
    // request record.
    auto error = core->Request(HouseAdKind::Banner, UnitId());
    // A banner reports no fill as an error, whereas the other ads' load callback gets neither ad
    // nor error.
    if (!error && core->settings.noFill) error = AdError{"No fill."};
    auto self = shared_from_this();
    core->worker.After(core->settings.loadSeconds, [self, error = std::move(error)] {
        if (self->IsDestroyed()) return;
        if (error)
            self->Failed(*error);
        else
            self->Loaded();
    });
}

void HouseBannerView::Loaded() {
    // Both flags are set before the handler runs, so a Hide made from the handler holds.
    m_loaded = true;
    m_visible = true;
    std::function<void()> handler;
    {
        std::lock_guard lock(m_handlers);
        handler = m_loadedHandler;
    }
    if (handler) handler();
}

// The flags are left alone: a banner that loaded earlier stays visible when a later load fails.
void HouseBannerView::Failed(AdError error) {
    std::function<void(AdError)> handler;
    {
        std::lock_guard lock(m_handlers);
        handler = m_failedHandler;
    }
    if (handler) handler(std::move(error));
}

}  // namespace Engine::Ads
