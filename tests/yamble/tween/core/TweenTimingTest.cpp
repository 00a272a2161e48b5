// Frame-by-frame values of steps, repetitions and the tween's own states, on a property that
// records every write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "yamble/tween/core/CTween.h"
#include "yamble/tween/core/Shared.h"

using namespace Yamble::Tween;

namespace {

// A float property of its own that records every write.
struct RecordingTarget : ITweenTarget<TweenFadeData> {
    // Starts at 0 and is also what the tween reads back. Tests wrap the target with Unowned, so it
    // stays theirs and must outlive the tween that writes to it.
    float value = 0;
    std::vector<float> writes;

    TweenFadeData& GetTargetData(TweenFadeData& data) override {
        // Assigning replaces whatever the data held, so reading into the same data twice still
        // leaves exactly one value.
        data.TargetData.assign({value});
        return data;
    }
    void SetTargetData(const TweenFadeData& data) override {
        // at() throws when the tween hands over no values, so an empty write fails loudly instead
        // of reading past the end.
        value = data.TargetData.at(0);
        writes.push_back(value);
    }
};

struct Step {
    float from, to, duration, delay;
};

// Turns the plain rows of the tables into steps, in playing order. Delay comes last, after
// duration, which is easy to mix up in a row such as {0, 1, 1, 0.5f}.
std::vector<TweenLerpData> MakeStepList(const std::vector<Step>& steps) {
    std::vector<TweenLerpData> out;
    for (const Step& s : steps) out.emplace_back(s.from, s.to, s.duration, s.delay);
    return out;
}

// Updates until the tween reports finished (or `limit` updates), returning each result.
std::vector<bool> RunToEnd(CTween<TweenFadeData>& tween, float dt, int limit = 100) {
    // The last result is false when the tween finished and true when the limit stopped the loop,
    // so comparing the whole list also catches a tween that does not end.
    std::vector<bool> results;
    while (int(results.size()) < limit) {
        results.push_back(tween.UpdateTween(dt));
        if (!results.back()) break;
    }
    return results;
}

// The results expected of a tween that finishes on its last update: three updates give true, true,
// false. The count must be at least 1, as back() on an empty vector is undefined.
std::vector<bool> RunningThenDone(std::size_t updates) {
    std::vector<bool> r(updates, true);
    r.back() = false;
    return r;
}

}  // namespace

TEST(TweenTiming, ValuesWrittenOnEveryUpdate) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        LoopData loop;
        float dt;
        std::vector<float> expected;
    };
    // With a step of 1 at 0.25, the first update ends the wait and writes the start, the next four
    // blend to 100, and the sixth goes past the duration and finishes. The wait ends once elapsed
    // is greater than delay: for a delay of 0.5 that is the third update, at 0.75, and the extra
    // 0.25 is dropped, so blending begins from zero on the fourth.
    const Case cases[] = {
        {"one step: a waiting update, then blending; progress 1 still runs",
         {{0, 100, 1, 0}},
         LoopData(),
         0.25f,
         {0, 25, 50, 75, 100, 100}},
        {"delay: waits while elapsed <= delay, and the rest of that update is not carried",
         {{0, 1, 1, 0.5f}},
         LoopData(),
         0.25f,
         {0, 0, 0, 0.25f, 0.5f, 0.75f, 1, 1}},
        {"two steps: the second also waits one update, at its start",
         {{0, 1, 0.5f, 0}, {1, 2, 0.5f, 0}},
         LoopData(),
         0.25f,
         {0, 0.5f, 1, 1, 1, 1.5f, 2, 2}},
        {"yoyo once: there and back, ending at the start",
         {{0, 1, 1, 0}},
         LoopData(1, Loop::Yoyo),
         0.25f,
         {0, 0.25f, 0.5f, 0.75f, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
        {"yoyo over two steps: the way back runs the steps in reverse",
         {{0, 1, 0.5f, 0}, {1, 3, 0.5f, 0}},
         LoopData(1, Loop::Yoyo),
         0.25f,
         {0, 0.5f, 1, 1, 1, 2, 3, 3, 3, 2, 1, 1, 1, 0.5f, 0, 0}},
        {"restart twice: three passes, each jumping back to the start",
         {{0, 1, 0.5f, 0}},
         LoopData(2, Loop::Restart),
         0.25f,
         {0, 0.5f, 1, 1, 0, 0.5f, 1, 1, 0, 0.5f, 1, 1}},
        {"a count alone restarts",
         {{0, 1, 0.5f, 0}},
         LoopData(1),
         0.25f,
         {0, 0.5f, 1, 1, 0, 0.5f, 1, 1}},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        // Constructing a tween with steps starts it; there is no call to Play before the updates.
        CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                    MakeStepList(c.steps), c.loop);
        const std::vector<bool> results = RunToEnd(tween, c.dt);
        EXPECT_EQ(target.writes, c.expected) << c.name;
        // There is one write per update, so the number of expected values is also the number of
        // results. For two repetitions of a 0.5 step that is three passes of four updates, 12 in
        // all, with true until the last.
        EXPECT_EQ(results, RunningThenDone(c.expected.size())) << c.name;
        EXPECT_FALSE(tween.IsPlaying()) << c.name;
    }
}

TEST(TweenTiming, NegativeLoopCountRunsUntilStoppedOrFastForwarded) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*end)(CTween<TweenFadeData>&);
        float valueAfter;
    };
    const Case cases[] = {
        {"Stop keeps the current value", [](CTween<TweenFadeData>& t) { t.Stop(); }, 0.5f},
        {"FastForward jumps to the end", [](CTween<TweenFadeData>& t) { t.FastForward(); }, 1},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                    MakeStepList({{0, 1, 0.5f, 0}}), LoopData(-1, Loop::Yoyo));
        // The pass count matters for a yoyo: 100 is even, so the tween is about to go forward
        // again. After an odd number it would start from 1, and FastForward would have a different
        // end to jump to.
        for (int i = 0; i < 400; ++i) ASSERT_TRUE(tween.UpdateTween(0.25f)) << c.name << " " << i;
        // 400 updates are 100 passes of four, so the tween is back at the start and blending.
        tween.UpdateTween(0.25f);
        tween.UpdateTween(0.25f);
        ASSERT_EQ(target.value, 0.5f) << c.name;
        // Either call ends the endless repetition. FastForward goes to the end of the pass under
        // way, here 1, and does not look for a last repetition.
        c.end(tween);
        EXPECT_FALSE(tween.IsPlaying()) << c.name;
        EXPECT_EQ(target.value, c.valueAfter) << c.name;
        EXPECT_FALSE(tween.UpdateTween(0.25f)) << c.name;
    }
}

TEST(TweenTiming, PausedTweenReportsRunningAndHoldsItsValue) {
    RecordingTarget target;
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                TweenLerpData(0, 1, 1, 0));
    // The first update is the waiting one and writes 0, the second blends to 0.25.
    tween.UpdateTween(0.25f);
    tween.UpdateTween(0.25f);
    ASSERT_EQ(target.value, 0.25f);
    tween.Pause();
    // Paused updates return true, so an owner that drops tweens on false keeps this one. Their
    // 1.25 seconds are not counted: the first update after Resume gives 0.5, one quarter beyond
    // the held value.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(tween.UpdateTween(0.25f));
    EXPECT_EQ(target.value, 0.25f);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Resume();
    tween.UpdateTween(0.25f);
    EXPECT_EQ(target.value, 0.5f);
}

TEST(TweenTiming, PausingAnIdleTweenReportsRunningUntilResumed) {
    RecordingTarget target;
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target), "idle");
    // The pause is answered before the tween looks at whether it has anything to play. UpdateTween
    // and IsPlaying therefore disagree here, and code that waits for UpdateTween to return false
    // would wait until somebody resumes the tween.
    tween.Pause();
    EXPECT_TRUE(tween.UpdateTween(0.25f));
    EXPECT_FALSE(tween.IsPlaying());
    tween.Resume();
    EXPECT_FALSE(tween.UpdateTween(0.25f));
    EXPECT_TRUE(target.writes.empty());
}

TEST(TweenTiming, OvershootingEasingsAreFlattenedAtTheEnds) {
    // The Back curves leave the range 0 to 1 on purpose, dipping below it near the start, rising
    // above it near the end, or both. The tween holds the result within its two ends, so the
    // values stay between 10 and 20.
    for (Easing ease : {Easing::InBack, Easing::OutBack, Easing::InOutBack}) {
        RecordingTarget target;
        TweenData data(ease, std::make_shared<Yamble::Generic::TimeData>(1));
        CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                    TweenLerpData(10, 20, data));
        // One second at 0.05 takes a little over 20 updates, well below the default limit of 100,
        // so the run really reaches the end.
        RunToEnd(tween, 0.05f);
        for (float v : target.writes) {
            EXPECT_GE(v, 10) << int(ease);
            EXPECT_LE(v, 20) << int(ease);
        }
        EXPECT_EQ(target.writes.back(), 20) << int(ease);
    }
    // Early in an InBack blend the curve dips below 0: the value rests at its start.
    RecordingTarget target;
    TweenData data(Easing::InBack, std::make_shared<Yamble::Generic::TimeData>(1));
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                TweenLerpData(10, 20, data));
    RunToEnd(tween, 0.05f);
    // Index 0 is the waiting write and the following ones are at progress 0.05, 0.10 and 0.15, so
    // index 3 lies well inside the dip. Without the flattening the value here would be below 10.
    EXPECT_EQ(target.writes.at(3), 10);
}

TEST(TweenTiming, ZeroDurationEndsOnItsFirstTimedBlendAndNeverWritesNaN) {
    struct Case {
        const char* name;
        std::vector<float> dts;
        std::vector<float> expected;
        std::vector<bool> results;
    };
    // Both phases end when elapsed is greater than their length, not equal to it. With everything
    // at zero, a delta of 0 cannot end the wait, and once blending it shows the end value but does
    // not finish. The next positive delta does. Progress here would be 0 / 0, which is why the end
    // value has to be chosen without dividing.
    const Case cases[] = {
        {"a positive delta ends it at once", {0.1f, 0.1f}, {0, 1}, {true, false}},
        {"a zero delta shows the end and keeps it running",
         {0.1f, 0, 0.1f},
         {0, 1, 1},
         {true, true, false}},
        {"zero deltas never leave the waiting update", {0, 0, 0}, {0, 0, 0}, {true, true, true}},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                    TweenLerpData(0, 1, 0, 0));
        std::vector<bool> results;
        // Driven by hand instead of through RunToEnd, because the delta changes within a case and
        // some cases do not finish.
        for (float dt : c.dts) results.push_back(tween.UpdateTween(dt));
        EXPECT_EQ(results, c.results) << c.name;
        EXPECT_EQ(target.writes, c.expected) << c.name;
        for (float v : target.writes) EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
}

TEST(TweenTiming, IdleTweenIgnoresStopFastForwardAndUpdates) {
    RecordingTarget target;
    // Set before the tween exists, and nothing is written in this test, so the 7 returned by
    // Values must have been read from the target.
    target.value = 7;
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target), "idle");
    tween.Stop();
    tween.FastForward();
    EXPECT_FALSE(tween.UpdateTween(0.25f));
    EXPECT_TRUE(target.writes.empty());
    EXPECT_EQ(tween.Values(), std::vector<float>{7});
}

TEST(TweenTiming, PlayingAgainStartsOverFromTheFirstStep) {
    RecordingTarget target;
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                TweenLerpData(0, 1, 1, 0));
    // Three updates write 0, 0.25 and 0.5, leaving the tween in the middle of its step.
    for (int i = 0; i < 3; ++i) tween.UpdateTween(0.25f);
    ASSERT_EQ(target.value, 0.5f);
    tween.Play(TweenLerpData(0, 1, 1, 0), LoopData());
    // Cleared after Play, so the list holds just what the updates write. It begins with a waiting
    // write of 0 again, which shows that neither the old progress nor the old value is carried
    // over.
    target.writes.clear();
    RunToEnd(tween, 0.25f);
    EXPECT_EQ(target.writes, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1}));
}

TEST(TweenTiming, PlayWithoutStepsLeavesTheTweenIdle) {
    RecordingTarget target;
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                TweenLerpData(0, 1, 1, 0));
    // The constructor has already started a step. An empty list does not leave that one running:
    // it replaces it, and the next update reports finished.
    tween.Play(std::vector<TweenLerpData>{}, LoopData());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.UpdateTween(0.25f));
}

// Each repetition draws its delay and duration again from the shared ranges.
TEST(TweenTiming, RepetitionsDrawNewDurations) {
    // The time is shared by pointer, so the step can go back to its ranges at each repetition
    // instead of keeping the first numbers drawn.
    auto time = std::make_shared<Yamble::Generic::TimeData>(Yamble::Generic::RangeData(0.25f, 4),
                                                            Yamble::Generic::RangeData(0));
    RecordingTarget target;
    CTween<TweenFadeData> tween(Unowned<ITweenTarget<TweenFadeData>>(target),
                                std::vector<TweenLerpData>{TweenLerpData(0, 1, TweenData(time))},
                                LoopData(-1));
    // Count the updates of each pass: one pass ends on a write of 1 followed by the jump to 0.
    std::vector<int> passLengths;
    int length = 0;
    // The longest draw, 4 seconds at 0.05, takes a little over 80 updates, so eight passes fit
    // well within 2000. The bound keeps the loop finite if no jump is ever seen.
    for (int i = 0; i < 2000 && passLengths.size() < 8; ++i) {
        tween.UpdateTween(0.05f);
        ++length;
        const std::size_t n = target.writes.size();
        // The size is tested first because the line looks two writes back. A fall from 1 straight
        // to 0 marks the place where a restart begins.
        if (n >= 2 && target.writes[n - 2] == 1 && target.writes[n - 1] == 0) {
            passLengths.push_back(length);
            length = 0;
        }
    }
    ASSERT_EQ(passLengths.size(), 8u);
    std::sort(passLengths.begin(), passLengths.end());
    EXPECT_LT(passLengths.front(), passLengths.back());
}

TEST(TweenTiming, StepCanBeReinitialisedSwappedAndFinishedByHand) {
    TweenLerpData step(0, 10, 1, 0);
    // Lerp takes progress, not seconds: 0.5 between 0 and 10 gives 5. After Swap the step runs
    // from 10 to 0, so 0.25 gives 7.5.
    step.Lerp(0.5f);
    EXPECT_EQ(step.Values, std::vector<float>{5});
    step.Swap();
    step.Lerp(0.25f);
    EXPECT_EQ(step.Values, std::vector<float>{7.5f});
    // Done goes to the end of the step as it now stands. The ends were swapped before, so that is
    // 0 and not 10.
    step.Done();
    EXPECT_EQ(step.Values, std::vector<float>{0});
    EXPECT_FALSE(step.Lerping(0.25f));  // done: no timer left

    // Init makes a finished step usable again and may change its number of channels, here from one
    // to two. The values are at the new start at once; the first Lerping just ends the wait, and
    // the second is 0.25 of 0.5 seconds, halfway: {2, 4}.
    step.Init({1, 2}, {3, 6}, TweenData(std::make_shared<Yamble::Generic::TimeData>(0.5f)));
    EXPECT_EQ(step.Values, (std::vector<float>{1, 2}));
    EXPECT_TRUE(step.Lerping(0.25f));  // waiting again after the replay
    EXPECT_TRUE(step.Lerping(0.25f));
    EXPECT_EQ(step.Values, (std::vector<float>{2, 4}));
    // SetValues replaces the current values outright, even with a different number of channels.
    step.SetValues(std::vector<float>{9});
    EXPECT_EQ(step.Values, std::vector<float>{9});
}
