#pragma once
// The games' shared animations, built on the framework's.
#include <functional>

#include "yamble/anim/YAnimFactory.h"
#include "yamble/tween/interpolation/COneShot.h"

namespace Quendle::AnimUtils {

// The squash-and-stretch pulse, one linear cycle of 0.28 s x timeMultiplier, started in
// `field` (replacing what ran there); apply its values as a scale. `onDone` may be none.
Yamble::Anim::PulseSequence& Pulse(Yamble::Tween::COneShot<Yamble::Anim::PulseSequence>& field,
                                   float timeMultiplier, std::function<void()> onDone = nullptr);

}  // namespace Quendle::AnimUtils
