/*
 * Runs one banner from delayed request to showing and hiding. InitAd starts the timer, RequestAd
 * creates the banner and loads it, and the loaded flag then lets ShowAd and HideAd act on it.
 */
#include "yamble/ads/admob/YAdMobBanner.h"

#include "engine/platform/ads/HouseAdNetwork.h"

namespace Yamble::Ads {

void YAdMobBanner::InitAd(IAdsProvider& provider) {
    KeepProvider(provider);
    data.ApplySetting();
    LoadAd();
}

void YAdMobBanner::LoadAd() {
    StartTimer();
}

void YAdMobBanner::RequestAd() {
    _isLoaded.Next(false);
    Engine::Ads::HouseAdNetwork* network = Network();
    if (!network) return;
    _banner = network->CreateBanner(data.GetUnitId(IsTestMode()), Engine::Ads::AdSize::Banner,
                                    data.position);
    // Both handlers are set before LoadAd, so neither outcome can come too early to be heard.
    _banner->OnBannerAdLoaded(OnFrameLoop(std::function<void()>([this] {
        // The banner may have been destroyed before this runs, hence the check.
        if (_banner) _banner->Hide();
        _isLoaded.Next(true);
    })));
    _banner->OnBannerAdLoadFailed(OnFrameLoop(std::function<void(Engine::Ads::AdError)>(
        [this](Engine::Ads::AdError error) { HandleFailed(error); })));
    _banner->LoadAd({});
}

void YAdMobBanner::HandleFailed(const Engine::Ads::AdError& error) {
    Engine::CurrentRun().log.Error("Banner ad failed to load with error: " + error.message);
    if (_banner) _banner->Destroy();
    // With the pointer empty and the loaded flag still false, later ShowAd calls return false.
    _banner.reset();
}

bool YAdMobBanner::ShowAd(std::function<void()>) {
    if (!_isLoaded.Value || !_banner) return false;
    _banner->Show();
    return true;
}

void YAdMobBanner::HideAd() {
    if (_isLoaded.Value && _banner) _banner->Hide();
}

void YAdMobBanner::OnDestroy() {
    if (_banner) _banner->Destroy();
}

}  // namespace Yamble::Ads
