/*
 * Routes loaded slots from the providers into one pool per ad type and answers show requests from
 * those pools.
 */
#include "yamble/ads/YAdSystem.h"

#include "yamble/core/NoxEngine.h"

namespace Yamble::Ads {

void YAdSystem::StartSystem(Core::NoxEngine& gameEngine) {
    // Subscribed before any provider starts, so a slot that loads during its provider's start
    // still reaches its pool.
    OnAdLoaded.Add(*this, [this](IAd& ad) {
        if (AdPool* pool = PoolOf(ad.Type())) pool->Add(ad);
    });
    for (auto* provider : gameEngine.Object().GetComponentsInChildren<YAdsProviderBase>(true)) {
        // Providers inside the system template are neither started nor kept.
        if (gameEngine.IsInSystemTemplate(provider->Object())) continue;
        provider->InitAdsProvider(*this);
        _adsProviders.emplace_back(provider);
    }
}

bool YAdSystem::Show(AdType type, std::function<void()> onComplete) {
    if (_isDisabled.Value) return false;
    AdPool* pool = PoolOf(type);
    return pool && pool->Show(std::move(onComplete));
}

bool YAdSystem::IsAvailable(AdType type) const {
    const AdPool* pool = PoolOf(type);
    return pool && pool->GetAvailableAd();
}

AdPool* YAdSystem::PoolOf(AdType type) {
    for (AdPool& pool : _adPools)
        if (pool.Type == type) return &pool;
    // OpenAd ends here, so Show and IsAvailable return false for it.
    return nullptr;
}

const AdPool* YAdSystem::PoolOf(AdType type) const {
    return const_cast<YAdSystem*>(this)->PoolOf(type);
}

}  // namespace Yamble::Ads
