#pragma once
// The loaded slots of one ad type. A slot joins on its first load and stays; whether it
// holds an ad is asked at the moment of showing.
#include <functional>
#include <vector>

#include "engine/scene/InterfaceRef.h"
#include "yamble/ads/IAd.h"

namespace Yamble::Ads {

class AdPool {
  public:
    explicit AdPool(AdType type) : Type(type) {}

    const AdType Type;

    // Refuses a slot of another type.
    bool Add(IAd& ad);
    // Shows the loaded slot of best priority; false when none is loaded.
    bool Show(std::function<void()> onDone);
    IAd* GetAvailableAd() const;

  private:
    std::vector<Engine::InterfaceRef<IAd>> _ads;
};

}  // namespace Yamble::Ads
