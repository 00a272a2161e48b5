/*
 * Keeps references to ad slots of one type and shows the first loaded one in priority order,
 * pruning dead slots on the way.
 */
#include "yamble/ads/AdPool.h"

#include <algorithm>

namespace Yamble::Ads {

bool AdPool::Add(IAd& ad) {
    if (ad.Type() != Type) return false;
    _ads.emplace_back(&ad);
    return true;
}

bool AdPool::Show(std::function<void()> onDone) {
    // A slot that died with its object can never show again.
    std::erase_if(_ads, [](const Engine::InterfaceRef<IAd>& ad) { return !ad; });
    if (_ads.empty()) return false;
    // Sorting reads through both references, so dead ones must be gone by now. Priorities 2, 0, 1
    // become 0, 1, 2.
    std::sort(_ads.begin(), _ads.end(),
              [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    IAd* ad = GetAvailableAd();
    if (!ad) return false;
    ad->ShowAd(std::move(onDone));
    return true;
}

IAd* AdPool::GetAvailableAd() const {
    for (const auto& ad : _ads)
        if (ad && ad->IsLoaded().Value) return ad.Get();
    return nullptr;
}

}  // namespace Yamble::Ads
