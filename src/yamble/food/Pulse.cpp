/*
 * Builds the pulse from four steps, each starting at the scale where the one before ended, so the
 * scale does not jump.
 */
#include "yamble/food/Pulse.h"

namespace Yamble::Food {

std::unique_ptr<PulseSequence> MakePulse(float m) {
    using Tween::InterpolationVec2;
    using Tween::Timing;
    auto step = [](float dur, Engine::Vec2 from, Engine::Vec2 to) {
        return std::make_shared<InterpolationVec2>(Timing(dur), from, to, false);
    };
    // The durations add up to 0.28 * m, so m = 2 gives 0.56.
    std::vector<PulseSequence::Step> steps{
        step(0.09f * m, {1, 1}, {0.9f, 1.1f}),
        step(0.08f * m, {0.9f, 1.1f}, {1.05f, 0.95f}),
        step(0.06f * m, {1.05f, 0.95f}, {0.95f, 1.05f}),
        step(0.05f * m, {0.95f, 1.05f}, {1, 1}),
    };
    return std::make_unique<PulseSequence>(std::move(steps), true);
}

}  // namespace Yamble::Food
