/*
 * Collects the ad slots below the provider's object and passes their load changes on to the ad
 * system. InitAdsProvider must run before InitAds, which returns at once without an ad system and
 * walks the slots collected earlier.
 */
#include "yamble/ads/YAdsProviderBase.h"

#include "engine/scene/SceneObject.h"
#include "yamble/ads/YAdSystem.h"

namespace Yamble::Ads {

void YAdsProviderBase::InitAdsProvider(YAdSystem& adSystem) {
    _adSystem.Reset(&adSystem);
    // Cleared so that a repeated call does not list the same slots twice.
    _ads.clear();
    for (IAd* ad : Object().GetComponentsInChildren<IAd>(true)) _ads.emplace_back(ad);
    adSystem.IsDisabled().Subscribe(*this, [this](bool disabled) {
        if (!disabled) return;
        for (auto& ad : _ads)
            if (ad) ad->OnDisabled();
    });
}

void YAdsProviderBase::InitAds() {
    YAdSystem* system = AdSystem();
    if (!system) return;
    if (system->OnAdManagerInitialized.HasSubscribers())
        system->OnAdManagerInitialized.Invoke(Id());
    for (auto& ref : _ads) {
        IAd* ad = ref.Get();
        if (!ad) continue;
        // The handler holds the reference, not the raw pointer, and looks it up again on each
        // change, since the slot may be gone by then.
        ad->IsLoaded().Subscribe(*this, [this, ref](bool loaded) {
            YAdSystem* system = AdSystem();
            IAd* slot = ref.Get();
            if (!system || !slot) return;
            (loaded ? system->OnAdLoaded : system->OnAdUnloaded).Invoke(*slot);
        });
        // Comes after the subscription, so a load reported during InitAd is not missed.
        ad->InitAd(*this);
    }
}

IAd* YAdsProviderBase::GetAdByType(AdType type) const {
    for (auto& ad : _ads)
        if (ad && ad->Type() == type) return ad.Get();
    return nullptr;
}

YAdSystem* YAdsProviderBase::AdSystem() const {
    return _adSystem.Get();
}

}  // namespace Yamble::Ads
