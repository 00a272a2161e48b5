/*
 * Cycles one interstitial through delayed load, showing and reload. The timer leads to RequestAd,
 * HandleLoaded keeps the ad and raises the loaded flag, and ShowAd stores the caller's callback
 * until HandleClosed runs it and starts the next cycle.
 */
#include "yamble/ads/admob/YAdMobInterstitial.h"

#include "engine/platform/ads/HouseAdNetwork.h"

namespace Yamble::Ads {

using Engine::Ads::AdError;
using Engine::Ads::HouseInterstitialAd;

void YAdMobInterstitial::InitAd(IAdsProvider& provider) {
    KeepProvider(provider);
    data.ApplySetting();
    RequestAdWithDelay();
}

void YAdMobInterstitial::RequestAdWithDelay() {
    // Lowered at once, so the slot is not offered during the delay; the old ad itself is destroyed
    // only when RequestAd runs.
    _isLoaded.Next(false);
    StartTimer();
}

void YAdMobInterstitial::RequestAd() {
    DropAd();
    Engine::Ads::HouseAdNetwork* network = Network();
    if (!network) return;
    network->LoadInterstitial(
        data.GetUnitId(IsTestMode()), {},
        OnFrameLoop(
            std::function<void(std::shared_ptr<HouseInterstitialAd>, std::optional<AdError>)>(
                [this](auto ad, auto error) { HandleLoaded(std::move(ad), std::move(error)); })));
}

void YAdMobInterstitial::HandleLoaded(std::shared_ptr<HouseInterstitialAd> ad,
                                      std::optional<AdError> error) {
    Engine::Log& log = Engine::CurrentRun().log;
    // Returns with the flag down and no timer started, which ends the cycle.
    if (error) return log.Error("Interstitial ad failed to load with error: " + error->message);
    if (!ad) return log.Error("Interstitial ad failed to load.");
    log.Info("Interstitial ad loaded.");
    _interstitial = std::move(ad);
    _interstitial->OnAdFullScreenContentClosed(
        OnFrameLoop(std::function<void()>([this] { HandleClosed(); })));
    _isLoaded.Next(true);
}

bool YAdMobInterstitial::ShowAd(std::function<void()> onDone) {
    if (!_isLoaded.Value || !_interstitial) return false;
    // Stored before Show, so it is in place whenever the closed event arrives.
    _onDone = std::move(onDone);
    if (_interstitial->Show()) return true;
    // No closed event will come: nothing may wait for one.
    _onDone = nullptr;
    RequestAdWithDelay();
    return false;
}

void YAdMobInterstitial::HandleClosed() {
    // Emptied before the call, so one showing runs its callback at most once.
    if (auto onDone = std::exchange(_onDone, nullptr)) onDone();
    RequestAdWithDelay();
}

void YAdMobInterstitial::DropAd() {
    // Destroy comes first, while the pointer still reaches the ad.
    if (_interstitial) _interstitial->Destroy();
    _interstitial.reset();
}

void YAdMobInterstitial::OnDestroy() {
    DropAd();
}

}  // namespace Yamble::Ads
