/*
 * Drives interpolations by hand with chosen time steps and checks what they publish. An update
 * first uses up the delay, then advances the eased progress in Time and its whole-number Percent,
 * and once the length is passed it either begins another pass or raises OnDone. Lerp turns the
 * current progress into a value between the two ends, and UpdateAutoLerp also hands that value to
 * OnLerp. The return value of an update tells whether the interpolation was still running when the
 * call began, so the finishing update returns true and the one after it false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/tween/interpolation/Timing.h"

using namespace Yamble::Tween;
using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

namespace {

// Everything an interpolation publishes, in order.
struct Recorder {
    // The callbacks capture this, so a Recorder must stay where it was built and outlive the last
    // update of its interpolation. Subscribing does not replay the current value: only changes
    // made afterwards are recorded.
    explicit Recorder(Interpolation& lerp) {
        lerp.Time.Subscribe([this](float t) { times.push_back(t); });
        lerp.Percent.Subscribe([this](int p) { percents.push_back(p); });
        lerp.OnDone.Add([this] { ++done; });
    }
    std::vector<float> times;
    std::vector<int> percents;
    int done = 0;
};

}  // namespace

// The type of the second argument selects the overload: Timing(3, 0.5f) sets a delay, Timing(3, 2)
// a repeat count. A whole-number delay therefore has to be written as a float, as in Timing(1,
// 5.0f).
TEST(Timing, EachConstructorFillsItsFields) {
    struct Case {
        const char* form;
        Timing timing;
        float dur, dly;
        Easing easing;
        int repeat;
    };
    const Case cases[] = {
        {"(duration, delay, easing, repeat)", Timing(1, 0.5f, Easing::OutBack, 3), 1, 0.5f,
         Easing::OutBack, 3},
        {"(duration, easing)", Timing(2, Easing::InQuad), 2, 0, Easing::InQuad, 0},
        {"(duration, delay, easing)", Timing(2, 0.25f, Easing::OutExpo), 2, 0.25f, Easing::OutExpo,
         0},
        {"(duration)", Timing(3), 3, 0, Easing::Linear, 0},
        {"(duration, delay)", Timing(3, 0.5f), 3, 0.5f, Easing::Linear, 0},
        {"(duration, repeat)", Timing(3, 2), 3, 0, Easing::Linear, 2},
        {"copy", Timing(Timing(1, 0.5f, Easing::InBack, -1)), 1, 0.5f, Easing::InBack, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.timing.dur, c.dur) << c.form;
        EXPECT_EQ(c.timing.dly, c.dly) << c.form;
        EXPECT_EQ(c.timing.easing, c.easing) << c.form;
        EXPECT_EQ(c.timing.repeat, c.repeat) << c.form;
    }
}

TEST(Interpolation, RunsToItsEndThenReportsDoneOnceAndStops) {
    // The last argument starts the interpolation at once; with false it would ignore updates until
    // Start is called.
    InterpolationFloat lerp(Timing(1), 0, 10, true);
    Recorder rec(lerp);
    EXPECT_TRUE(lerp.Update(0.5f));
    EXPECT_EQ(lerp.Time.Value, 0.5f);
    EXPECT_EQ(lerp.Percent.Value, 50);
    EXPECT_TRUE(lerp.Update(0.6f));  // passes the end
    // The elapsed 1.1 is held at the length of 1, so the last published progress is the end
    // itself.
    EXPECT_EQ(lerp.Time.Value, 1);
    EXPECT_EQ(lerp.Percent.Value, 100);
    EXPECT_EQ(rec.done, 1);
    EXPECT_FALSE(lerp.Update(0.5f));
    EXPECT_EQ(rec.done, 1);
    EXPECT_EQ(rec.times, (std::vector<float>{0.5f, 1}));
}

// Reaching the end exactly is not passing it: the timers end only once past their length.
TEST(Interpolation, LandingExactlyOnTheEndFinishesOnTheNextUpdate) {
    InterpolationFloat lerp(Timing(1), 0, 10, true);
    Recorder rec(lerp);
    lerp.Update(0.5f);
    EXPECT_TRUE(lerp.Update(0.5f));
    EXPECT_EQ(lerp.Time.Value, 1);
    // Progress already reads 1, but 0.5 + 0.5 is not greater than 1, so OnDone has to wait for one
    // more update.
    EXPECT_EQ(rec.done, 0);
    EXPECT_TRUE(lerp.Update(0.5f));
    EXPECT_EQ(rec.done, 1);
    EXPECT_FALSE(lerp.Update(0.5f));
}

TEST(Interpolation, DelayEndsOnItsOwnUpdateWithoutCarryingTimeOver) {
    InterpolationFloat lerp(Timing(1, 0.5f), 0, 10, true);
    Recorder rec(lerp);
    EXPECT_TRUE(lerp.Update(0.3f));
    EXPECT_TRUE(lerp.Update(0.3f));  // passes the delay; the 0.1 beyond is dropped
    EXPECT_TRUE(rec.times.empty());
    EXPECT_TRUE(lerp.Update(0.25f));
    // The duration counts from 0 after the delay. Had the surplus 0.1 been carried over, this
    // would read 0.35.
    EXPECT_EQ(rec.times, std::vector<float>{0.25f});
}

// The repeat count is the number of passes after the first, and OnDone comes once, after the last
// of them. With steps of 0.6 a pass takes two updates, 0.6 and 1.2, so a repeat of 2 gives 2 * 3 =
// 6 updates that return true. A delay of zero costs no update of its own.
TEST(Interpolation, RepeatCountsFurtherPasses) {
    struct Case {
        int repeat;
        int passStarts;  // times the progress went back to 0
        int done;
    };
    const Case cases[] = {{0, 0, 1}, {2, 2, 1}};
    for (const Case& c : cases) {
        InterpolationFloat lerp(Timing(1, c.repeat), 0, 1, true);
        Recorder rec(lerp);
        // Counts only the updates that returned true; the limit of 100 in the loop keeps an
        // interpolation that never ends from hanging the test.
        int updates = 0;
        while (lerp.Update(0.6f)) ASSERT_LT(++updates, 100);
        int starts = 0;
        // A pass that wraps publishes 0 in place of its end value, so the zeros count the
        // restarts.
        for (float t : rec.times) starts += t == 0;
        EXPECT_EQ(starts, c.passStarts) << "repeat " << c.repeat;
        EXPECT_EQ(rec.done, c.done) << "repeat " << c.repeat;
        EXPECT_EQ(updates, 2 * (c.repeat + 1)) << "repeat " << c.repeat;
    }
}

TEST(Interpolation, EndlessRepeatNeverFinishesAndWaitsItsDelayEveryPass) {
    InterpolationFloat lerp(Timing(1, 0.5f, Easing::Linear, -1), 0, 1, true);
    Recorder rec(lerp);
    lerp.Update(0.6f);  // the first delay
    lerp.Update(0.6f);
    lerp.Update(0.6f);  // past the end: a new pass begins at 0
    EXPECT_EQ(rec.times, (std::vector<float>{0.6f, 0}));
    EXPECT_TRUE(lerp.Update(0.6f));  // the delay again: no progress
    EXPECT_EQ(rec.times.size(), 2u);
    // One pass takes three updates, one for the delay and two for the progress, so this covers
    // more than 300 passes.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(lerp.Update(0.6f));
    EXPECT_EQ(rec.done, 0);
}

TEST(Interpolation, UpdatingBeforeStartOrAfterSetDoneChangesNothing) {
    InterpolationFloat idle(Timing(1), 0, 1, false);
    Recorder idleRec(idle);
    EXPECT_FALSE(idle.Update(0.5f));
    EXPECT_TRUE(idleRec.times.empty());

    InterpolationFloat waiting(Timing(1, 5.0f), 0, 1, true);
    waiting.SetDone();
    // Attached after SetDone, so it would show only what the following update publishes.
    Recorder doneRec(waiting);
    EXPECT_FALSE(waiting.Update(0.5f));  // a stopped delay does not hold it
    EXPECT_TRUE(doneRec.times.empty());
    EXPECT_EQ(waiting.Percent.Value, 100);

    waiting.Start();  // a new start begins again
    // Passes the delay of 5, which applies again after a restart; the surplus of 1 is dropped, so
    // the next step reads 0.5.
    EXPECT_TRUE(waiting.Update(6));
    EXPECT_TRUE(waiting.Update(0.5f));
    EXPECT_EQ(waiting.Time.Value, 0.5f);
}

TEST(Interpolation, PercentTruncatesTowardZero) {
    InterpolationFloat lerp(Timing(1, Easing::InBack), 0, 1, true);
    lerp.Update(0.5f);
    EXPECT_NEAR(lerp.Time.Value, -0.0876975f, 1e-6f);
    // The progress of about -8.77 percent is cut to -8; rounding down would give -9.
    EXPECT_EQ(lerp.Percent.Value, -8);
}

// Back curves leave the range 0..1 on purpose, and Time shows that, but Lerp holds the progress to
// the range. Without the clamp these two blends would come out near 10.8 and -0.8.
TEST(Interpolation, BlendsAreClampedWhileTimeOvershoots) {
    InterpolationFloat out(Timing(1, Easing::OutBack), 0, 10, true);
    out.Update(0.7f);
    EXPECT_GT(out.Time.Value, 1);
    EXPECT_EQ(out.Lerp(), 10);

    InterpolationFloat in(Timing(1, Easing::InBack), 0, 10, true);
    in.Update(0.3f);
    EXPECT_LT(in.Time.Value, 0);
    EXPECT_EQ(in.Lerp(), 0);
}

// A quarter of the way gives results that binary floats hold exactly, so the blends can be
// compared with ==. For the float it is 2 + (6 - 2) * 0.25 = 3, and the colour blends its alpha
// like the other channels, from 1 to 0.75.
TEST(Interpolation, EachValueTypeBlendsPerComponent) {
    InterpolationFloat f(Timing(1), 2, 6, true);
    InterpolationInt up(Timing(1), 0, 10, true);
    InterpolationInt down(Timing(1), 0, -10, true);
    InterpolationVec2 v2(Timing(1), {0, 10}, {4, 2}, true);
    InterpolationVec3 v3(Timing(1), {0, 0, 8}, {4, -4, 0}, true);
    InterpolationColor col(Timing(1), {0, 0, 0, 1}, {1, 0.5f, 0, 0}, true);
    for (Interpolation* lerp : std::vector<Interpolation*>{&f, &up, &down, &v2, &v3, &col})
        lerp->Update(0.25f);
    EXPECT_EQ(f.Lerp(), 3);
    EXPECT_EQ(up.Lerp(), 2);     // 2.5 truncated
    EXPECT_EQ(down.Lerp(), -2);  // -2.5 truncated toward zero
    EXPECT_EQ(v2.Lerp(), (Vec2{1, 8}));
    EXPECT_EQ(v3.Lerp(), (Vec3{1, -1, 6}));
    EXPECT_EQ(col.Lerp(), (Color{0.25f, 0.125f, 0, 0.75f}));

    up.Update(0.74f);  // Time 0.99
    // The blend is 9.9 and is cut to 9, so an integer blend reaches its end value only when the
    // progress reaches 1.
    EXPECT_EQ(up.Lerp(), 9);
}

TEST(Interpolation, UpdateAutoLerpHandsEveryBlendToOnLerpUntilTheEnd) {
    InterpolationFloat lerp(Timing(1), 0, 10, true);
    std::vector<float> values;
    lerp.OnLerp.Add([&](float v) { values.push_back(v); });
    EXPECT_TRUE(lerp.UpdateAutoLerp(0.5f));
    EXPECT_TRUE(lerp.UpdateAutoLerp(0.6f));
    EXPECT_FALSE(lerp.UpdateAutoLerp(0.5f));
    // The finishing update still delivers the end value, 10; the third call finds the
    // interpolation stopped and delivers nothing.
    EXPECT_EQ(values, (std::vector<float>{5, 10}));
}

// Owners keep a running animation in a field and clear it when it ends.
TEST(Interpolation, AnOwnerMayDropTheInterpolationFromItsCallbacks) {
    std::optional<InterpolationFloat> field;
    field.emplace(Timing(1), 0, 1, true);
    // The reset destroys the interpolation, and this callback with it, while UpdateAutoLerp is
    // still on the stack. After raising a callback the update may not touch its own members until
    // it knows that the object still exists, and it must still return true.
    field->OnDone.Add([&] { field.reset(); });
    EXPECT_TRUE(field->UpdateAutoLerp(0.5f));
    EXPECT_TRUE(field->UpdateAutoLerp(0.6f));
    EXPECT_FALSE(field.has_value());

    field.emplace(Timing(1), 0, 1, true);
    // Here the object goes away in the middle of a pass, when a blend for OnLerp would still be
    // due.
    field->Time.Subscribe([&](float) { field.reset(); });
    EXPECT_TRUE(field->UpdateAutoLerp(0.5f));
    EXPECT_FALSE(field.has_value());
}

// Watchers of only one of the two values must still hear every change of it.
TEST(Interpolation, EachPublishedValueReachesItsOwnWatchers) {
    struct Case {
        const char* watching;
        bool time, percent;
    };
    const Case cases[] = {
        {"neither", false, false}, {"Time", true, false}, {"Percent", false, true}};
    for (const Case& c : cases) {
        InterpolationFloat lerp(Timing(1), 0, 10, true);
        std::vector<float> times;
        std::vector<int> percents;
        if (c.time) lerp.Time.Subscribe([&](float t) { times.push_back(t); });
        if (c.percent) lerp.Percent.Subscribe([&](int p) { percents.push_back(p); });
        lerp.Update(0.25f);
        lerp.Update(0.5f);
        // Both stored values must be current whoever is watching, even with no subscriber at all.
        EXPECT_EQ(lerp.Time.Value, 0.75f) << c.watching;
        EXPECT_EQ(lerp.Percent.Value, 75) << c.watching;
        EXPECT_EQ(times, c.time ? (std::vector<float>{0.25f, 0.75f}) : std::vector<float>{})
            << c.watching;
        EXPECT_EQ(percents, c.percent ? (std::vector<int>{25, 75}) : std::vector<int>{})
            << c.watching;
    }
}

// A zero-length timing on a paused frame (dt 0) has not passed its end, yet it must not
// publish 0 / 0.
TEST(Interpolation, ZeroLengthTimingOnAZeroDeltaIsAtItsEnd) {
    InterpolationFloat lerp(Timing(0), 0, 10, true);
    Recorder rec(lerp);
    EXPECT_TRUE(lerp.Update(0));
    EXPECT_EQ(lerp.Time.Value, 1);
    EXPECT_EQ(lerp.Percent.Value, 100);
    EXPECT_EQ(lerp.Lerp(), 10);
    // No time has elapsed, and 0 is not past a length of 0, so OnDone waits for the first update
    // with a positive step.
    EXPECT_EQ(rec.done, 0);
    EXPECT_TRUE(lerp.Update(0.1f));
    EXPECT_EQ(rec.done, 1);
}
