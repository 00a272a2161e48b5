/*
 * Turns load calls into ad objects and posts their callbacks to the worker held by the shared
 * core. Interstitial and rewarded ads go through Load, which settles the result at once and delays
 * only its delivery. Banners are handed out immediately and make their request later, in their own
 * LoadAd. Ads receive the core as a weak pointer, so an ad the game still holds does not keep the
 * network alive.
 */
#include "engine/platform/ads/HouseAdNetwork.h"

#include <utility>

namespace Engine::Ads {

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings, HouseAdDisplay& display)
    : m_core(std::make_shared<HouseAdCore>(std::move(settings), display)) {}

HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
    std::lock_guard lock(m_core->mutex);
    m_core->configuration = configuration;
}

RequestConfiguration HouseAdNetwork::GetRequestConfiguration() const {
    std::lock_guard lock(m_core->mutex);
    return m_core->configuration;
}

void HouseAdNetwork::SetiOSAppPauseOnBackground(bool pause) {
    std::lock_guard lock(m_core->mutex);
    m_core->pauseOnBackgroundIos = pause;
}

bool HouseAdNetwork::IosAppPausesOnBackground() const {
    std::lock_guard lock(m_core->mutex);
    return m_core->pauseOnBackgroundIos;
}

void HouseAdNetwork::Initialize(std::function<void(InitializationStatus)> onComplete) {
    // Calling an empty std::function throws, so nothing is posted for one.
    if (!onComplete) return;
    m_core->worker.After(m_core->settings.startSeconds,
                         [onComplete = std::move(onComplete)] { onComplete({}); });
}

template <class Ad>
void HouseAdNetwork::Load(HouseAdKind kind, const std::string& unitId, LoadCallback<Ad> callback) {
    auto error = m_core->Request(kind, unitId);
    std::shared_ptr<Ad> ad;
    // With noFill set and no error, both `ad` and `error` stay empty, and the callback must expect
    // that.
    if (!error && !m_core->settings.noFill)
        ad = std::make_shared<Ad>(m_core, unitId, HouseAdCore::IsTestUnit(unitId));
    // This test comes after Request so that a load without a callback is still recorded.
    if (!callback) return;
    // The queued task owns the ad, and the ad refers to the core only weakly, so a task waiting in
    // the core's worker forms no ownership cycle.
    m_core->worker.After(m_core->settings.loadSeconds,
                         [callback = std::move(callback), ad = std::move(ad),
                          error = std::move(error)] { callback(ad, error); });
}

void HouseAdNetwork::LoadInterstitial(const std::string& unitId, AdRequest,
                                      LoadCallback<HouseInterstitialAd> callback) {
    Load(HouseAdKind::Interstitial, unitId, std::move(callback));
}

void HouseAdNetwork::LoadRewarded(const std::string& unitId, AdRequest,
                                  LoadCallback<HouseRewardedAd> callback) {
    Load(HouseAdKind::Rewarded, unitId, std::move(callback));
}

std::shared_ptr<HouseBannerView> HouseAdNetwork::CreateBanner(const std::string& unitId,
                                                              AdSize size, AdPosition position) {
    // Banners the game has let go of are cleared here, which keeps the list from growing with each
    // new one.
    std::erase_if(m_banners, [](const auto& b) { return b.expired(); });
    auto banner = std::make_shared<HouseBannerView>(m_core, unitId, HouseAdCore::IsTestUnit(unitId),
                                                    size, position);
    m_banners.push_back(banner);
    return banner;
}

std::vector<HouseAdRequestRecord> HouseAdNetwork::Requests() const {
    std::lock_guard lock(m_core->mutex);
    return m_core->requests;
}

std::shared_ptr<const HouseBannerView> HouseAdNetwork::VisibleBanner() const {
    // If several banners are visible, the one created first wins. The lock holds the banner alive
    // while it is tested and returned.
    for (const auto& weak : m_banners)
        if (auto banner = weak.lock(); banner && banner->IsVisible()) return banner;
    return nullptr;
}

}  // namespace Engine::Ads
