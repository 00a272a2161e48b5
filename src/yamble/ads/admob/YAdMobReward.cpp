/*
 * Keeps a cycle of one rewarded ad going: wait, request, load, show, and wait again once it
 * closes. Network callbacks go through OnFrameLoop, so their work on the ad and the loaded flag
 * runs on the frame loop.
 */
#include "yamble/ads/admob/YAdMobReward.h"

#include "engine/platform/ads/HouseAdNetwork.h"

namespace Yamble::Ads {

using Engine::Ads::AdError;
using Engine::Ads::HouseRewardedAd;

void YAdMobReward::InitAd(IAdsProvider& provider) {
    KeepProvider(provider);
    // The ids must be in place before RequestAd reads them.
    data.ApplySetting();
    RequestAdWithDelay();
}

void YAdMobReward::RequestAdWithDelay() {
    _isLoaded.Next(false);
    StartTimer();
}

void YAdMobReward::RequestAd() {
    _isLoaded.Next(false);
    DropAd();
    Engine::Ads::HouseAdNetwork* network = Network();
    if (!network) return;
    // The explicit std::function type lets OnFrameLoop deduce its argument list, which a bare
    // lambda would not.
    network->LoadRewarded(
        data.GetUnitId(IsTestMode()), {},
        OnFrameLoop(std::function<void(std::shared_ptr<HouseRewardedAd>, std::optional<AdError>)>(
            [this](auto ad, auto error) { HandleLoaded(std::move(ad), std::move(error)); })));
}

void YAdMobReward::HandleLoaded(std::shared_ptr<HouseRewardedAd> ad, std::optional<AdError> error) {
    Engine::Log& log = Engine::CurrentRun().log;
    if (error) return log.Error("Rewarded ad failed to load with error: " + error->message);
    if (!ad) return log.Error("Rewarded ad failed to load.");
    log.Info("Rewarded ad loaded.");
    _rewardedAd = std::move(ad);
    _rewardedAd->OnAdFullScreenContentClosed(
        OnFrameLoop(std::function<void()>([this] { RequestAdWithDelay(); })));
    // Raised last, so an observer that calls ShowAd at once finds the ad in place.
    _isLoaded.Next(true);
}

bool YAdMobReward::ShowAd(std::function<void()> onDone) {
    if (!_isLoaded.Value || !_rewardedAd || !_rewardedAd->CanShowAd()) return false;
    // The reward arrives as a posted call, so onDone runs later on the frame loop, and not at all
    // if the slot has gone.
    auto earned = OnFrameLoop(
        std::function<void(Engine::Ads::Reward)>([onDone = std::move(onDone)](Engine::Ads::Reward) {
            if (onDone) onDone();
        }));
    if (_rewardedAd->Show(std::move(earned))) return true;
    // No closed event will come: load anew rather than stay loaded with nothing to show.
    RequestAdWithDelay();
    return false;
}

void YAdMobReward::DropAd() {
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void YAdMobReward::OnDestroy() {
    DropAd();
}

}  // namespace Yamble::Ads
