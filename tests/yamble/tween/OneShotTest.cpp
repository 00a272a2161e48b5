// The one-shot animation field: the end value before the completion, replacement without the
// old completion, and the two re-entrant completions (the next animation in the same field,
// and the owner's end).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

using namespace Yamble::Tween;
using Engine::Vec2;

namespace {

// An owner the way pieces hold one: the field, the value it drives, and what it heard.
struct Owner {
    COneShot<InterpolationFloat> fade;
    float value = -1;
    std::vector<std::string> heard;

    // 0 to `to` over 1 s; the completion notes the value and whether the field still runs.
    void Fade(float to, std::function<void()> then = {}) {
        fade.Start(
                [this, to, then] {
                    heard.push_back("done " + std::to_string(int(to)) + " at " +
                                    std::to_string(int(value)) +
                                    (fade.IsRunning() ? " running" : " idle"));
                    if (then) then();
                },
                Timing(1), 0.0f, to, true)
            .OnLerp.Add([this](float v) { value = v; });
    }
};

}  // namespace

TEST(OneShot, EndsOnItsEndValueThenForgetsItselfThenCallsBackOnce) {
    Owner o;
    o.Fade(10);
    EXPECT_TRUE(o.fade.IsRunning());
    o.fade.Update(0.4f);
    EXPECT_FLOAT_EQ(o.value, 4);
    o.fade.Update(0.4f);
    EXPECT_TRUE(o.heard.empty());
    o.fade.Update(0.4f);
    EXPECT_EQ(o.heard, (std::vector<std::string>{"done 10 at 10 idle"}));
    EXPECT_FALSE(o.fade.IsRunning());
    o.value = -1;
    o.fade.Update(0.4f);
    EXPECT_EQ(o.value, -1) << "nothing left to publish";
    EXPECT_EQ(o.heard.size(), 1u);
}

TEST(OneShot, AStartReplacesTheRunningOneWithoutItsCompletion) {
    Owner o;
    o.Fade(10);
    o.fade.Update(0.5f);
    o.Fade(20);
    o.fade.Update(0.5f);
    EXPECT_FLOAT_EQ(o.value, 10) << "the new one starts from its own beginning";
    o.fade.Update(0.6f);
    EXPECT_EQ(o.heard, (std::vector<std::string>{"done 20 at 20 idle"}));
}

TEST(OneShot, ACompletionMayStartTheNextOneInTheSameField) {
    Owner o;
    o.Fade(10, [&] { o.Fade(30); });
    o.fade.Update(1.1f);
    EXPECT_TRUE(o.fade.IsRunning()) << "the next one survives its predecessor's end";
    EXPECT_FLOAT_EQ(o.value, 10) << "and has not moved yet";
    o.fade.Update(0.5f);
    EXPECT_FLOAT_EQ(o.value, 15);
    o.fade.Update(0.6f);
    EXPECT_EQ(o.heard, (std::vector<std::string>{"done 10 at 10 idle", "done 30 at 30 idle"}));
    EXPECT_FALSE(o.fade.IsRunning());
}

// The owner goes from inside a callback the field raised; nothing of it is touched after.
struct DestroyCase {
    const char* name;
    float destroyAtValue;  // in the value handler once the value reaches it; < 0: never
    bool destroyInCompletion;
    bool completionRuns;
};

class OneShotDestroyTest : public testing::TestWithParam<DestroyCase> {};

TEST_P(OneShotDestroyTest, TheOwnerMayGoFromItsOwnCallbacks) {
    const DestroyCase& c = GetParam();
    auto owner = std::make_unique<Owner>();
    bool completed = false;
    owner->fade
        .Start(
            [&] {
                completed = true;
                if (c.destroyInCompletion) owner.reset();
            },
            Timing(1), 0.0f, 10.0f, true)
        .OnLerp.Add([&, raw = owner.get()](float v) {
            raw->value = v;
            if (c.destroyAtValue >= 0 && v >= c.destroyAtValue) owner.reset();
        });
    for (int i = 0; i < 4 && owner; ++i) owner->fade.Update(0.3f);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(completed, c.completionRuns);
}

INSTANTIATE_TEST_SUITE_P(OneShot, OneShotDestroyTest,
                         testing::Values(DestroyCase{"InTheCompletion", -1, true, true},
                                         DestroyCase{"OnAValueMidway", 5, false, false},
                                         DestroyCase{"OnTheEndValueBeforeTheCompletion", 10, false,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OneShot, ACurveLandsOnItsEndBeforeTheCompletion) {
    COneShot<YBezierCurve> move;
    Vec2 at{-1, -1};
    Vec2 atDone{-1, -1};
    move.Start([&] { atDone = at; }, Vec2{0, 0}, Vec2{100, 0}, Vec2{60, 100}, 1.0f, 0.0f)
        .Cur.Add([&](Vec2 p) { at = p; });
    move.Update(0.5f);
    EXPECT_NEAR(at.x, 55, 1e-3f);
    EXPECT_NEAR(at.y, 50, 1e-3f);
    move.Update(0.6f);
    EXPECT_EQ(atDone, (Vec2{100, 0}));
    EXPECT_FALSE(move.IsRunning());
}
