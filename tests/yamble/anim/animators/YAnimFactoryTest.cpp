/*
 * Runs the tweens built by the factory to their end and checks the values they report through
 * OnLerp, their length and their progress count. Each test subscribes first, then calls Update
 * until it returns false or, for the pulse, OnDone fires. Pulse uses fine deltas and tolerances,
 * while Shake uses half-second deltas and compares the whole list of values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "yamble/anim/YAnimFactory.h"

using Engine::Vec2;
using Yamble::Anim::YAnimFactory;
using Yamble::Tween::Easing;

namespace {

TEST(YAnimFactory, PulseSquashesAndStretchesBackToRest) {
    struct Case {
        float timeMultiplier;
        int count;
    };
    const Case cases[] = {{1, 1}, {2, 1}, {1, 3}};
    constexpr float kDt = 0.001f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeMultiplier * 10 + float(c.count));
        auto pulse = YAnimFactory::Pulse(c.timeMultiplier, c.count, Easing::Linear);
        // One pulse is four progress steps, and the total is known before the first update.
        EXPECT_EQ(pulse->Progress.Value.Max, 4 * c.count);
        Vec2 value{1, 1};
        pulse->OnLerp.Add([&](Vec2 v) { value = v; });
        float t = 0;
        Vec2 atFirstTurn;
        bool done = false;
        pulse->OnDone.Add([&] { done = true; });
        while (pulse->Update(kDt) && !done) {
            t += kDt;
            // Summed floats rarely hit the turn exactly, so half a delta either way picks the
            // update nearest to it: 0.09 s, or 0.18 s at a multiplier of 2.
            if (std::fabs(t - 0.09f * c.timeMultiplier) < kDt / 2) atFirstTurn = value;
        }
        EXPECT_NEAR(atFirstTurn.x, 0.9f, 0.01f);
        EXPECT_NEAR(atFirstTurn.y, 1.1f, 0.01f);
        EXPECT_EQ(value, (Vec2{1, 1}));
        // The allowance grows with the count: three pulses should take 0.84 s, give or take 0.03.
        EXPECT_NEAR(t, 0.28f * c.timeMultiplier * float(c.count), 0.01f * float(c.count));
        EXPECT_EQ(pulse->Progress.Value.Cur, 4 * c.count);
        EXPECT_FALSE(pulse->Update(kDt));
    }
}

// The middle step starts at -10 rather than at the 10 just reached. Its InQuad middle shows this:
// -10 + 20 * 0.25 = -5, where linear gives 0.
TEST(YAnimFactory, ShakeSwingsBothWaysAndComesToRest) {
    struct Case {
        int count;
        Easing easing;
        std::vector<float> values;
    };
    // Steps of 1 s at half a second per update: each step shows its middle, its end twice
    // (the update that reaches it and the one that finishes it), then hands over.
    const std::vector<float> one = {5, 10, 10, 0, 10, 10, 5, 0, 0};
    std::vector<float> two = one;
    // A second shake repeats the first unchanged, with no fading and no extra update between them.
    two.insert(two.end(), one.begin(), one.end());
    const Case cases[] = {
        {1, Easing::Linear, one},
        {2, Easing::Linear, two},
        {1, Easing::InQuad, {2.5f, 10, 10, -5, 10, 10, 7.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count * 100 + int(c.easing));
        auto shake = YAnimFactory::Shake(1, 10, c.count, c.easing);
        std::vector<float> values;
        shake->OnLerp.Add([&](float v) { values.push_back(v); });
        // The body is empty because the OnLerp handler collects the values.
        while (shake->Update(0.5f)) {
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(shake->Progress.Value.Cur, 3 * c.count);
    }
}

}  // namespace
