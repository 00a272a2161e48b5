#pragma once
// The standard squash-and-stretch pulse of a piece's scale: one cycle, linear.
#include <memory>

#include "engine/core/Math.h"
#include "yamble/tween/interpolation/InterpolationSequence.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Food {

using PulseSequence = Tween::InterpolationSequence<Tween::InterpolationVec2, Engine::Vec2>;

// Started; each value is a scale (x, y).
std::unique_ptr<PulseSequence> MakePulse(float timeMultiplier);

}  // namespace Yamble::Food
