/*
 * Drives step sequences, ping-pong values and Bezier curves by hand with fixed time steps and
 * compares the exact values and events they raise. Each test attaches its handlers first, feeds in
 * updates, then checks both what was heard and what Update returned. The types end differently: a
 * curve raises its last point and OnDone in one update, while a sequence shows its end value first
 * and reports done on a later update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "yamble/tween/interpolation/InterpolationSequence.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/tween/interpolation/YAnimPingPong.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

using namespace Yamble::Tween;
using Engine::Vec2;

namespace {

using Sequence = InterpolationSequence<InterpolationFloat, float>;

// A step lasts 1 s, so updates of 0.6 s end it on the second one, clamped from 1.2 s. Shared
// ownership lets a test keep listening to a step that a sequence also holds.
std::shared_ptr<InterpolationFloat> Step(float from, float to) {
    return std::make_shared<InterpolationFloat>(Timing(1), from, to, false);
}

// What a sequence raises, as text in order.
struct SequenceRecorder {
    // The handlers capture this, so the recorder must stay at its address for as long as the
    // sequence is updated. Values are cut to whole numbers, so tests pick steps that land on them.
    explicit SequenceRecorder(Sequence& seq) {
        seq.OnLerp.Add([this](float v) { events.push_back(std::to_string(int(v))); });
        seq.OnDone.Add([this] { events.push_back("done"); });
        seq.Progress.Subscribe([this](const Yamble::Generic::CapacityData& p) {
            events.push_back(std::to_string(p.Cur) + "/" + std::to_string(p.Max));
        });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST(InterpolationSequence, PlaysStepsInOrderAndCountsThemOff) {
    auto first = Step(0, 10);
    auto second = Step(10, 30);
    std::vector<float> firstValues;
    first->OnLerp.Add([&](float v) { firstValues.push_back(v); });
    Sequence seq({first, second}, false);
    SequenceRecorder rec(seq);
    seq.Start();
    std::vector<bool> results;
    for (int i = 0; i < 7; ++i) results.push_back(seq.Update(0.6f));
    // Time past a step's end is not carried over: the first step overshoots by 0.2 s, yet the
    // second opens at 10 + 0.6 * 20 = 22, not 26.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, true, true, false}));
    // Each step shows its end value on its finishing update and hands over on the next.
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"0/2", "6", "10", "1/2", "22", "30", "2/2", "done"}));
    EXPECT_EQ(firstValues, (std::vector<float>{6, 10}));
    EXPECT_EQ(seq.Progress.Value.Cur, 2);
}

TEST(InterpolationSequence, StartPlaysTheWholeSequenceAgain) {
    Sequence seq{Step(0, 10)};  // the list form starts at once
    SequenceRecorder rec(seq);
    while (seq.Update(0.6f)) {
    }
    // Dropping the first play's events shows that Start itself publishes the progress reset,
    // "0/1".
    rec.events.clear();
    seq.Start();
    EXPECT_TRUE(seq.Update(0.5f));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"0/1", "5"}));
}

TEST(InterpolationSequence, NotStartedOrEmptySequencesHaveNothingToDo) {
    Sequence idle({Step(0, 1)}, false);
    // Subscribing to Progress raises nothing by itself, so the recorder stays empty for a sequence
    // that never starts.
    SequenceRecorder idleRec(idle);
    EXPECT_FALSE(idle.Update(0.5f));
    EXPECT_TRUE(idleRec.events.empty());

    Sequence empty(std::vector<Sequence::Step>{}, true);
    SequenceRecorder emptyRec(empty);
    EXPECT_FALSE(empty.Update(0.5f));
    EXPECT_TRUE(emptyRec.events.empty());  // no OnDone
}

TEST(InterpolationSequence, AnOwnerMayDropTheSequenceWhenItEnds) {
    std::optional<Sequence> field;
    field.emplace(std::vector<Sequence::Step>{Step(0, 1)}, true);
    // The handler destroys the sequence inside its own Update, which must not touch its members
    // after raising OnDone. The loop tests the field first, so it ends whatever that last Update
    // returns.
    field->OnDone.Add([&] { field.reset(); });
    int updates = 0;
    while (field && field->Update(0.6f)) ASSERT_LT(++updates, 10);
    EXPECT_FALSE(field.has_value());
}

TEST(YAnimPingPong, CountTwoRunsUpThenDownThenFinishes) {
    YAnimPingPong pingPong(0, 1, 0.2f, 2);
    std::vector<float> values;
    int done = 0;
    pingPong.Current.Add([&](float v) { values.push_back(v); });
    pingPong.OnDone.Add([&] { ++done; });
    // Each step covers 0.05 / 0.2 = 0.25 of a run, and a count of 2 means one run up and one down.
    for (int i = 0; i < 12; ++i) pingPong.Update(0.05f);
    // Up in 0.05 s steps; the run that ends reports 1 and the turn sends its end value again.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0, 0};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(done, 1);
    pingPong.Update(0.05f);
    EXPECT_EQ(values.size(), expected.size());
}

TEST(YAnimPingPong, EndlessCountKeepsTurningAndSwitchTurnsAtOnce) {
    YAnimPingPong pingPong(0, 1, 0.2f, -1);
    std::vector<float> values;
    int done = 0;
    pingPong.Current.Add([&](float v) { values.push_back(v); });
    pingPong.OnDone.Add([&] { ++done; });
    for (int i = 0; i < 400; ++i) pingPong.Update(0.05f);
    EXPECT_EQ(done, 0);

    // The list is shared with the endless ping-pong above, whose values must go before the second
    // one writes to it.
    values.clear();
    YAnimPingPong turned(0, 1, 1, 2);
    turned.Current.Add([&](float v) { values.push_back(v); });
    turned.Update(0.25f);
    // The downward run starts from 1, not from the 0.25 reached so far, so the next quarter second
    // gives 0.75.
    turned.Switch();  // ends the run up at 1 and goes down from the start
    turned.Update(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1, 0.75f}));
}

TEST(YBezierCurve, FollowsTheCurveAndEndsExactlyOnItsEnd) {
    // The arguments are start, end, control point, duration and delay. At t = 0.5 the point is
    // half the control point plus a quarter of each end: (50, 50).
    YBezierCurve curve({0, 0}, {100, 0}, {50, 100}, 1, 0);
    std::vector<Vec2> points;
    std::vector<float> times;
    int done = 0;
    curve.Cur.Add([&](Vec2 p) { points.push_back(p); });
    curve.Time.Add([&](float t) { times.push_back(t); });
    curve.OnDone.Add([&] { ++done; });
    EXPECT_TRUE(curve.Update(0.5f));
    EXPECT_EQ(points.back(), (Vec2{50, 50}));
    EXPECT_FALSE(curve.Update(0.6f));
    EXPECT_EQ(points.back(), (Vec2{100, 0}));
    EXPECT_EQ(times, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(curve.Update(0.5f));
    EXPECT_EQ(done, 1);
}

TEST(YBezierCurve, TheUpdateThatEndsTheDelayAlsoMoves) {
    YBezierCurve curve({0, 0}, {100, 0}, {50, 100}, 1, 0.5f);
    std::vector<float> times;
    curve.Time.Add([&](float t) { times.push_back(t); });
    EXPECT_TRUE(curve.Update(0.4f));
    EXPECT_TRUE(times.empty());
    // The whole 0.25 s counts as movement, not just the 0.15 s left after the delay.
    EXPECT_TRUE(curve.Update(0.25f));
    EXPECT_EQ(times, std::vector<float>{0.25f});
}

TEST(YBezierCurve, AnOwnerMayDropTheCurveWhenItEnds) {
    std::optional<YBezierCurve> field;
    field.emplace(Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, 0.1f, 0.0f);
    field->OnDone.Add([&] { field.reset(); });
    // The curve is gone by the time Update returns, so its result must not be read from a member.
    EXPECT_FALSE(field->Update(0.2f));
    EXPECT_FALSE(field.has_value());
}

TEST(YBezierCurve, StaticCurvePoints) {
    const Vec2 p0{0, 0}, p1{0, 100}, p2{100, 100}, p3{100, 0};
    struct Case {
        float t;
        Vec2 quadratic;  // over p0, p1, p2
        Vec2 cubic;      // over p0..p3
    };
    const Case cases[] = {
        {0, p0, p0},
        {0.5f, {25, 75}, {50, 75}},
        {1, p2, p3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YBezierCurve::Quadratic(p0, p1, p2, c.t), c.quadratic) << c.t;
        EXPECT_EQ(YBezierCurve::Cubic(p0, p1, p2, p3, c.t), c.cubic) << c.t;
    }
}

TEST(YBezierCurve, ZeroLengthCurveOnAZeroDeltaIsAtItsEnd) {
    YBezierCurve curve({0, 0}, {100, 0}, {50, 100}, 0, 0);
    std::vector<Vec2> points;
    std::vector<float> times;
    curve.Cur.Add([&](Vec2 p) { points.push_back(p); });
    curve.Time.Add([&](float t) { times.push_back(t); });
    // Dividing 0 by 0 would give no usable progress, so a zero duration has to count as 1. The
    // curve still returns true here and ends on the next update.
    EXPECT_TRUE(curve.Update(0));
    EXPECT_EQ(times, std::vector<float>{1});
    EXPECT_EQ(points, (std::vector<Vec2>{Vec2{100, 0}}));
    EXPECT_FALSE(curve.Update(0.1f));
}
