#pragma once
// The standard code-made animations: the squash-and-stretch pulse of tapped and arriving
// objects (apply each value as the object's scale) and a rotation shake.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "yamble/tween/easing/Easing.h"
#include "yamble/tween/interpolation/InterpolationSequence.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Anim {

using PulseSequence = Tween::InterpolationSequence<Tween::InterpolationVec2, Engine::Vec2>;
using ShakeSequence = Tween::InterpolationSequence<Tween::InterpolationFloat, float>;

class YAnimFactory {
  public:
    YAnimFactory() = delete;

    // `count` pulses of 0.28 s x timeMultiplier each; started.
    static std::unique_ptr<PulseSequence> Pulse(float timeMultiplier, int count,
                                                Tween::Easing easing);
    // The same pulse's steps, for a sequence built in place (a one-shot field).
    static std::vector<PulseSequence::Step> PulseSteps(float timeMultiplier, int count,
                                                       Tween::Easing easing);
    // `count` swings 0 -> r, -r -> r, r -> 0, each step `duration` long; started.
    static std::unique_ptr<ShakeSequence> Shake(float duration, float rotation, int count,
                                                Tween::Easing easing);
};

}  // namespace Yamble::Anim
