/*
 * Feeds timers hand-picked time steps and checks what they raise, and when. A small recorder turns
 * an ObservableTimer's events into strings, so a table can compare the return value and the raised
 * events of one update at a time. The PeriodicTimer tests note the update number at which the
 * callback ran. The last test destroys a timer from inside its own callback.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Label.h"
#include "yamble/chrono/ObservableTimer.h"
#include "yamble/chrono/PeriodicTimer.h"

using Yamble::Chrono::ObservableTimer;
using Yamble::Chrono::PeriodicTimer;

namespace {

// Records what a timer raises, in order.
struct Recorder {
    // The callbacks capture this, so a Recorder must stay where it was built for as long as the
    // timer can still raise events.
    explicit Recorder(ObservableTimer& timer) {
        timer.Progress.Add([this](float p) { events.push_back(Engine::Label("p", p)); });
        timer.OnDone.Add([this] { events.push_back("done"); });
        timer.OnReset.Add([this] { events.push_back("reset"); });
    }
    // Empties the list as it returns it, so a check sees just what was raised since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

// Builds the expected text the same way the Recorder does, so both sides format a float alike.
std::string P(float p) {
    return Engine::Label("p", p);
}

}  // namespace

TEST(ObservableTimer, FrameSequences) {
    using Events = std::vector<std::string>;
    struct Step {
        float dt;
        bool running;
        Events raised;
    };
    struct Case {
        const char* name;
        float duration;
        std::vector<Step> steps;
    };
    // In the first case 1 of 2 s gives 0.5 and 2 of 2 gives 1, still running; the third step
    // passes the end, so progress stays capped at 1 and "done" follows it. After that an update
    // raises nothing. A length of 0 reports progress 1 even for a zero delta, yet ends when time
    // has really passed.
    const std::vector<Case> cases = {
        {"2 s in 1 s steps: exactly at the end still runs",
         2,
         {{1, true, {P(0.5f)}}, {1, true, {P(1)}}, {1, false, {P(1), "done"}}, {1, false, {}}}},
        {"one long step ends it at once", 0.5f, {{3, false, {P(1), "done"}}, {3, false, {}}}},
        {"a zero length ends on the first real delta",
         0,
         {{0, true, {P(1)}}, {0.001f, false, {P(1), "done"}}}},
        {"a zero delta changes nothing", 1, {{0, true, {P(0)}}, {0.25f, true, {P(0.25f)}}}},
    };
    for (const Case& c : cases) {
        ObservableTimer timer(c.duration);
        Recorder rec(timer);
        // The steps of a case share one timer, so an expected fraction depends on the steps before
        // it.
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            EXPECT_EQ(timer.UpdateTimer(step.dt), step.running) << c.name << ", step " << i;
            EXPECT_EQ(rec.Take(), step.raised) << c.name << ", step " << i;
        }
    }
}

TEST(ObservableTimer, ResetStartsOverAndRaisesOnReset) {
    ObservableTimer timer(1);
    Recorder rec(timer);
    timer.UpdateTimer(2);
    rec.Take();
    // Reset works on a finished timer and takes a new length: the next second is 1 of 4, hence
    // 0.25.
    timer.Reset(4);
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"reset"});
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(rec.Take(), std::vector<std::string>{P(0.25f)});
}

TEST(PeriodicTimer, CallsBackEveryPeriodRepeatTimesThenStops) {
    struct Case {
        const char* name;
        float duration;
        int repeat;  // -1: without end
        float dt;
        int updates;
        std::vector<int> calledAt;  // update numbers, counted from 1
    };
    // Elapsed time restarts from zero after a call and the excess is dropped. In the first case
    // the fifth update reaches 1.25 and calls; carrying 0.25 over would make the next call come at
    // update 9, not 10.
    const std::vector<Case> cases = {
        {"three times", 1, 3, 0.25f, 40, {5, 10, 15}},  // 4 x 0.25 is not past 1 s
        {"once", 1, 1, 0.5f, 20, {3}},
        {"never", 1, 0, 0.5f, 20, {}},
        {"without end", 0.5f, -1, 0.3f, 10, {2, 4, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        std::vector<int> calledAt;
        int update = 0;
        auto record = [&] { calledAt.push_back(update); };
        // The constructor without a repeat count is the one that runs without end, so the timer is
        // built in place by whichever branch applies.
        std::optional<PeriodicTimer> timer;
        if (c.repeat < 0)
            timer.emplace(c.duration, record);
        else
            timer.emplace(c.duration, c.repeat, record);
        for (update = 1; update <= c.updates; ++update) timer->Update(c.dt);
        EXPECT_EQ(calledAt, c.calledAt) << c.name;
    }
}

TEST(PeriodicTimer, AtSixtyFramesPerSecondItRunsAtAboutEachSecond) {
    std::vector<int> calledAtFrame;
    int frame = 0;
    PeriodicTimer timer(1, 3, [&] { calledAtFrame.push_back(frame); });
    // Sixty steps of 1/60 add up to roughly 1, so rounding decides whether frame 60 or 61 passes
    // the second; the tolerance absorbs that drift. 600 frames leave room for more than three
    // calls, so the count also proves the limit.
    for (frame = 1; frame <= 600; ++frame) timer.Update(1.0f / 60.0f);
    ASSERT_EQ(calledAtFrame.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(calledAtFrame[i], 61 * (i + 1), 2) << i;
}

TEST(ObservableTimer, AnOwnerMayDropTheTimerFromItsLastProgress) {
    std::optional<ObservableTimer> timer(std::in_place, 1.0f);
    bool done = false;
    timer->Progress.Add([&](float p) {
        if (p >= 1) timer.reset();  // the owner is finished with it
    });
    timer->OnDone.Add([&] { done = true; });
    EXPECT_TRUE(timer->UpdateTimer(0.6f));
    // Elapsed is 1.2 of 1, so progress is reported as 1 and the callback destroys the timer while
    // UpdateTimer is still running. The call must then return false without raising OnDone.
    EXPECT_FALSE(timer->UpdateTimer(0.6f));  // must not touch the destroyed timer
    EXPECT_FALSE(timer.has_value());
    EXPECT_FALSE(done);
}
