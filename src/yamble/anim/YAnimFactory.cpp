/*
 * Builds tween sequences from small step tables, repeating the table count times in one flat list.
 * Pulse steps carry scale pairs, shake steps carry angles made from the given rotation. A count of
 * zero or less gives a list without steps.
 */
#include "yamble/anim/YAnimFactory.h"

#include <vector>

namespace Yamble::Anim {

using Engine::Vec2;
using Tween::InterpolationFloat;
using Tween::InterpolationVec2;
using Tween::Timing;

namespace {

struct PulseStep {
    float duration;
    Vec2 from;
    Vec2 to;
};

// Each row begins where the one before ended and the last returns to (1, 1), so repeated pulses
// join without a jump.
constexpr PulseStep kPulse[] = {
    {0.09f, {1, 1}, {0.9f, 1.1f}},
    {0.08f, {0.9f, 1.1f}, {1.05f, 0.95f}},
    {0.06f, {1.05f, 0.95f}, {0.95f, 1.05f}},
    {0.05f, {0.95f, 1.05f}, {1, 1}},
};

}  // namespace

std::unique_ptr<PulseSequence> YAnimFactory::Pulse(float timeMultiplier, int count,
                                                   Tween::Easing easing) {
    return std::make_unique<PulseSequence>(PulseSteps(timeMultiplier, count, easing), true);
}

std::vector<PulseSequence::Step> YAnimFactory::PulseSteps(float timeMultiplier, int count,
                                                          Tween::Easing easing) {
    std::vector<PulseSequence::Step> steps;
    // Easing applies within each step, not over the whole pulse. With timeMultiplier 2 and count 3
    // this makes 12 steps adding up to 1.68 s.
    for (int i = 0; i < count; ++i)
        for (const PulseStep& s : kPulse)
            steps.push_back(std::make_shared<InterpolationVec2>(
                Timing(s.duration * timeMultiplier, 0.0f, easing, 0), s.from, s.to, false));
    return steps;
}

std::unique_ptr<ShakeSequence> YAnimFactory::Shake(float duration, float rotation, int count,
                                                   Tween::Easing easing) {
    const Timing timing(duration, 0.0f, easing, 0);
    const float swing[][2] = {{0, rotation}, {-rotation, rotation}, {rotation, 0}};
    std::vector<ShakeSequence::Step> steps;
    // Three steps per swing: duration 0.1 and count 2 add up to 0.6 s.
    for (int i = 0; i < count; ++i)
        for (const auto& s : swing)
            steps.push_back(std::make_shared<InterpolationFloat>(timing, s[0], s[1], false));
    return std::make_unique<ShakeSequence>(std::move(steps), true);
}

}  // namespace Yamble::Anim
