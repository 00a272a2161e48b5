#pragma once
// A piece that the ingredient steps offer: parked out of view, slid in when its ingredient
// comes up, slid out once it reports its ingredient in.
#include <string>

#include "engine/core/Math.h"
#include "yamble/core/YObservable.h"

namespace Yamble::Food {

class YFGameIngredSteps;

class IIngredMixer {
  public:
    virtual ~IIngredMixer() = default;

    Core::YObservable<bool> IsMixDone{false};  // pushed true once the ingredient is in

    // Matched against the ingredient ids.
    virtual const std::string& MixerId() const = 0;
    virtual void InitMixer(YFGameIngredSteps& stepController) = 0;
    virtual void OnShowMixer() = 0;
    virtual void OnHideMixer(Engine::Vec2 hideOffset) = 0;
};

}  // namespace Yamble::Food
