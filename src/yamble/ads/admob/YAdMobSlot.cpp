/*
 * Runs the delay before a slot's request and reaches the network through the provider it was
 * given.
 */
#include "yamble/ads/admob/YAdMobSlot.h"

#include "yamble/ads/admob/YAdMobManager.h"

namespace Yamble::Ads {

void YAdMobSlot::Update(float dt) {
    if (!_timer || _timer->UpdateTimer(dt)) return;
    // Cleared first: a RequestAd that starts a new timer would otherwise lose it.
    _timer.reset();
    RequestAd();
}

void YAdMobSlot::KeepProvider(IAdsProvider& provider) {
    // Another kind of provider becomes null here, which leaves the slot without a network.
    _provider.Reset(dynamic_cast<YAdMobManager*>(&provider));
}

bool YAdMobSlot::IsTestMode() const {
    const YAdMobManager* provider = Provider();
    return provider && provider->IsTestMode();
}

Engine::Ads::HouseAdNetwork* YAdMobSlot::Network() const {
    YAdMobManager* provider = Provider();
    return provider ? provider->Network() : nullptr;
}

void YAdMobSlot::StartTimer() {
    _timer.emplace(delayLoad);
}

}  // namespace Yamble::Ads
