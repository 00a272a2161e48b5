/*
 * Drives animations by hand with fixed time deltas and compares every value and return flag they
 * give. The first test steps a single frame controller directly; the others share a fixture that
 * puts a recording animator on a scene object, loads steps through Play and then pumps Animate.
 * Results are read from the box's rect and from the animator's list of writes. A one-second frame
 * therefore takes four updates: half way, end, hold, and one that hands over or returns false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "yamble/anim/AnimFrameController.h"
#include "yamble/anim/YAnimController.h"
#include "yamble/anim/animators/AnimBuild.h"

using namespace AnimBuild;
using Engine::Vec2;
using Yamble::Generic::RangeData;
using Yamble::Tween::Timing;
using Yamble::Tween::TweenType;

namespace {

// Every test steps by half a second, which floats add up exactly.
constexpr float kDt = 0.5f;

class StepTest : public testing::Test {
  protected:
    // Play relies on the animator already being bound to its controller, so this comes before any
    // test body runs.
    StepTest() { animator.InitAnimator(controller); }

    // Replaces whatever the previous case loaded with one animation holding these steps, then
    // starts it. Play already writes initial values, so a case must reset the box and the write
    // list before calling this.
    void Play(std::vector<AnimStep> steps) {
        animator.animations = {Animation(std::move(steps))};
        animator.Play();
    }
    // Runs `n` updates; what Animate returned on each.
    std::vector<bool> Run(int n, std::vector<Vec2>* positions = nullptr) {
        std::vector<bool> running;
        for (int i = 0; i < n; ++i) {
            running.push_back(animator.Animate(kDt));
            if (positions) positions->push_back(box.rect.anchoredPosition);
        }
        return running;
    }
    // Counts the writes of exactly this value, which reveals snaps that a later write in the same
    // update would hide from the rect.
    int WritesOf(Vec2 value) const {
        int n = 0;
        for (const auto& w : animator.writes) n += w.value == value;
        return n;
    }

    // The box must stay declared first: the two references below are initialised from it, in
    // declaration order.
    Engine::SceneObject box{"Box"};
    YAnimController& controller = box.AddComponent<YAnimController>();
    RecordingAnimator& animator = box.AddComponent<RecordingAnimator>();
};

TEST(AnimFrameController, RunsThroughTheUpdateThatReachesTheEndThenStops) {
    struct Case {
        const char* name;
        Timing timing;
        std::vector<bool> running;
        std::vector<float> x;
    };
    const Case cases[] = {
        {"plain",
         Timing(1, 0, Yamble::Tween::Easing::Linear),
         {true, true, true, false},
         {50, 100, 100, 100}},
        // The delay's own updates show the start; the delta that ends it is not carried over.
        {"delayed",
         Timing(1, 0.5f, Yamble::Tween::Easing::Linear),
         {true, true, true, true, true, false},
         {0, 0, 50, 100, 100, 100}},
        {"instant", Timing(0, 0, Yamble::Tween::Easing::Linear), {true, false}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimFrameController frame(FrameType::Position, c.timing, {0, 0}, {100, 0});
        frame.Start();
        std::vector<bool> running;
        std::vector<float> x;
        for (std::size_t i = 0; i < c.running.size(); ++i) {
            // A new v for each update means the 100 expected beside the final false has to be
            // written by that very call.
            Vec2 v;
            running.push_back(frame.Animate(kDt, v));
            x.push_back(v.x);
        }
        EXPECT_EQ(running, c.running);
        EXPECT_EQ(x, c.x);
    }
}

// To treats a frame's value as the target, By as an offset from where the frame starts. The second
// frame {100, 100} thus ends at {100, 100} for To, but at {100, 0} + {100, 100} = {200, 100} for
// By.
TEST_F(StepTest, ToAndByFramesPlayOneAfterTheOther) {
    struct Case {
        TweenType type;
        std::vector<Vec2> positions;
    };
    // Each frame blends for two updates, holds its end for one, and hands over on the next.
    const Case cases[] = {
        {TweenType::To,
         {{50, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 50}, {100, 100}, {100, 100}, {100, 100}}},
        {TweenType::By,
         {{50, 0}, {100, 0}, {100, 0}, {100, 0}, {150, 50}, {200, 100}, {200, 100}, {200, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The box is shared by the cases, and By would otherwise build on the place the To case
        // left it in.
        box.rect.anchoredPosition = {0, 0};
        AnimStep step = Step(Clip(FrameType::Position, {Frame({100, 0}, 1), Frame({100, 100}, 1)}));
        step.tweenType = c.type;
        Play({step});
        std::vector<Vec2> positions;
        const std::vector<bool> running = Run(8, &positions);
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(running, (std::vector<bool>{true, true, true, true, true, true, true, false}));
        // A finished animator stays finished; further updates do not restart it.
        EXPECT_FALSE(animator.Animate(kDt));
    }
}

TEST_F(StepTest, RepeatsSnapBackToTheInitialValueBeforeEachPass) {
    struct Case {
        // Extra passes after the first: 0 plays once, 2 plays three times, -1 never ends.
        int repeat;
        int updates;  // how many updates the step runs for (the last one returns false)
        int passes;
    };
    const Case cases[] = {{0, 4, 1}, {2, 12, 3}, {-1, 200, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeat);
        box.rect.localScale = {1, 1, 1};
        // Snaps recorded by an earlier case would be counted as passes of this one.
        animator.writes.clear();
        AnimStep step = Step(Clip(FrameType::Scale, {Frame({2, 2}, 1)}));
        step.repeat = c.repeat;
        Play({step});
        const std::vector<bool> running = Run(c.updates);
        const bool endless = c.passes < 0;
        for (int i = 0; i + 1 < c.updates; ++i) EXPECT_TRUE(running[std::size_t(i)]) << i;
        EXPECT_EQ(running.back(), endless);
        if (endless) {
            // The blend from 1 to 2 never writes 1 itself, so each such write is a snap. Play
            // makes the first and every fourth update another: 200 / 4 + 1 = 51, the last opening
            // a pass that has not moved yet.
            EXPECT_EQ(WritesOf({1, 1}), c.updates / 4 + 1);
        } else {
            EXPECT_EQ(WritesOf({1, 1}), c.passes);
            EXPECT_EQ(box.rect.localScale.x, 2);  // the last pass keeps its end
        }
    }
}

TEST_F(StepTest, MultipliersScaleValuesWrittenAndTimeFed) {
    struct Case {
        const char* name;
        Vec2 valueMultiplier;
        // Scales the delta, not the duration: at 2 each half-second update feeds a full second, so
        // the end is reached on the first update, held on the second and finished on the third.
        float timeMultiplier;
        int updates;
        Vec2 last;
    };
    const Case cases[] = {
        {"value", {2, 2}, 1, 4, {2.2f, 2.2f}},
        {"per component", {2, 0.5f}, 1, 4, {2.2f, 0.55f}},
        {"time", {1, 1}, 2, 3, {1.1f, 1.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.rect.localScale = {1, 1, 1};
        animator.writes.clear();
        AnimStep step = Step(Clip(FrameType::Scale, {Frame({1.1f, 1.1f}, 1)}));
        step.valueMultiplier = c.valueMultiplier;
        step.timeMultiplier = c.timeMultiplier;
        Play({step});
        const std::vector<bool> running = Run(c.updates);
        EXPECT_FALSE(running.back());
        // With the check above, this pins the finish to exactly the last update, not sooner.
        EXPECT_TRUE(running[running.size() - 2]);
        ASSERT_FALSE(animator.writes.empty());
        // The snap at the start writes the initial scale as it is.
        EXPECT_EQ(animator.writes.front().value, (Vec2{1, 1}));
        // Products such as 1.1 * 2 are not exact in floats, hence the tolerant comparison here.
        EXPECT_FLOAT_EQ(animator.writes.back().value.x, c.last.x);
        EXPECT_FLOAT_EQ(animator.writes.back().value.y, c.last.y);
    }
}

// A start delay of 0.5 costs one update at 0 and is not repeated. With a repeat, the fourth update
// of a pass already shows the initial value, so a repeat delay of 1 gives three zeros: that snap
// and two updates of waiting.
TEST_F(StepTest, StartDelayHoldsTheFirstPassAndRepeatDelayTheOthers) {
    struct Case {
        const char* name;
        RangeData startDelay;
        RangeData repeatDelay;
        int repeat;
        std::vector<float> x;
    };
    const Case cases[] = {
        {"start delay", RangeData(0.5f), RangeData(), 0, {0, 50, 100, 100, 100}},
        {"start delay only once",
         RangeData(0.5f),
         RangeData(),
         1,
         {0, 50, 100, 100, 0, 50, 100, 100, 100}},
        {"repeat delay", RangeData(), RangeData(1), 1, {50, 100, 100, 0, 0, 0, 50, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.rect.anchoredPosition = {0, 0};
        AnimStep step = Step(Clip(FrameType::Position, {Frame({100}, 1)}));
        step.startDelay = c.startDelay;
        step.repeatDelay = c.repeatDelay;
        step.repeat = c.repeat;
        Play({step});
        std::vector<Vec2> positions;
        const std::vector<bool> running = Run(int(c.x.size()), &positions);
        std::vector<float> x;
        for (Vec2 p : positions) x.push_back(p.x);
        EXPECT_EQ(x, c.x);
        EXPECT_FALSE(running.back());
    }
}

TEST_F(StepTest, StepsOfAllAnimationsRunSideBySideTheLaterWritingLast) {
    box.rect.anchoredPosition = {0, 0};
    // Both animations move the same property, and the second one holds two steps, so this covers
    // order between animations and overlap within one.
    animator.animations = {Animation({Step(Clip(FrameType::Position, {Frame({100, 0}, 1)}))}),
                           Animation({Step(Clip(FrameType::Position, {Frame({0, 100}, 2)})),
                                      Step(Clip(FrameType::Scale, {Frame({3, 3}, 1)}))})};
    animator.Play();
    Run(2);
    // After one second the first animation has written {100, 0}, but the second then writes half
    // of its two-second way, {0, 50}.
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{0, 50}));
    EXPECT_EQ(box.rect.localScale.x, 3);
    // The short steps are done; the long one keeps the animator running.
    EXPECT_EQ(Run(4), (std::vector<bool>{true, true, true, false}));
}

TEST_F(StepTest, PropertiesWithoutReaderOrWriterAndMissingClipsAreHarmless) {
    box.rect.anchoredPosition = {5, 5};
    // A rect animator has no alpha: the step starts from (0, 0) and changes nothing.
    Play({Step(Clip(FrameType::Alpha, {Frame({1}, 1)})), Step(Clip(FrameType(9), {Frame({1}, 1)})),
          Step(nullptr)});
    // Checked before any update, as the snap comes from Play itself; it also keeps front() off an
    // empty list.
    ASSERT_FALSE(animator.writes.empty());
    EXPECT_EQ(animator.writes.front().value, (Vec2{0, 0}));
    const std::vector<bool> running = Run(4);
    // The steps still take their full time, four updates for one second, although nothing on the
    // box changes.
    EXPECT_EQ(running, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{5, 5}));
}

}  // namespace
