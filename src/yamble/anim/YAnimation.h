#pragma once
// An animation: steps that each play one clip with their own multipliers, repetition and
// delays, authored as a data asset (*.animation.json). All steps run side by side.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "yamble/anim/YAnimClip.h"
#include "yamble/generics/RangeData.h"
#include "yamble/tween/core/TweenTypes.h"

namespace Yamble::Anim {

class AnimStep {
  public:
    Engine::AssetPtr<YAnimClip> clip;
    float timeMultiplier = 1;            // scales the frame delta fed to the keyframes
    Engine::Vec2 valueMultiplier{1, 1};  // scales every value written, per component
    int repeat = 0;                      // n > 0 n further passes, negative for ever
    Tween::TweenType tweenType = Tween::TweenType::To;
    Generic::RangeData startDelay;   // seconds
    Generic::RangeData repeatDelay;  // seconds

    template <class F>
    static void Describe(F& f) {
        f.Field("clip", &AnimStep::clip);
        f.Field("timeMultiplier", &AnimStep::timeMultiplier);
        f.Field("valueMultiplier", &AnimStep::valueMultiplier);
        f.Field("repeat", &AnimStep::repeat);
        f.Field("tweenType", &AnimStep::tweenType);
        f.Field("startDelay", &AnimStep::startDelay);
        f.Field("repeatDelay", &AnimStep::repeatDelay);
    }
};

class YAnimation {
  public:
    static constexpr const char* kAssetKind = "animation";

    std::vector<AnimStep> clips;  // steps, despite the name (kept for existing data)

    template <class F>
    static void Describe(F& f) {
        f.Field("clips", &YAnimation::clips);
    }
};

}  // namespace Yamble::Anim
