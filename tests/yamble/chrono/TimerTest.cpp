/*
 * Checks the plain Timer by its arithmetic: how updates add to elapsed time, what the getters
 * derive from it, and how AddTime moves it back within limits. Starting states are given through
 * TimerData where a test needs a multiplier or time already elapsed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "yamble/chrono/Timer.h"

using Yamble::Chrono::Timer;
using Yamble::Chrono::TimerData;

TEST(Timer, RunsWhileElapsedIsAtMostTheLengthAndKeepsCounting) {
    // The multiplier 2 doubles each delta: 0.5 gives 1.0, then 0.01 gives 1.02 and 0.5 gives 2.02,
    // so elapsed is not capped at the length.
    Timer timer(TimerData{1, 0, 2});
    EXPECT_TRUE(timer.UpdateTimer(0.5f));  // exactly at the end is still running
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 1.0f);
    EXPECT_FALSE(timer.UpdateTimer(0.01f));
    EXPECT_FALSE(timer.UpdateTimer(0.5f));
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 2.02f);
}

TEST(Timer, ReportsElapsedLeftAndFraction) {
    Timer timer(4);
    timer.UpdateTimer(1);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 1);
    // GetDeltaTime is the time left, 4 - 1 = 3, not the last step.
    EXPECT_FLOAT_EQ(timer.GetDeltaTime(), 3);
    EXPECT_FLOAT_EQ(timer.GetPercentage(), 0.25f);
    timer.Reset();
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0);
}

TEST(Timer, CopiesEveryFieldOfTheDataItIsMadeFrom) {
    // Three different values, so fields copied into the wrong place would show.
    const Timer timer(TimerData{3, 1.5f, 0.5f});
    EXPECT_FLOAT_EQ(timer.Data().Max, 3);
    EXPECT_FLOAT_EQ(timer.Data().Cur, 1.5f);
    EXPECT_FLOAT_EQ(timer.Data().Multiplier, 0.5f);
    EXPECT_FLOAT_EQ(Timer(2).Data().Multiplier, 1);
}

TEST(Timer, AddTimeGivesTimeBackWithinZeroAndTheLength) {
    struct Case {
        float cur, add, expected;
    };
    // Added time is subtracted from elapsed, then clamped to 0..4: 3 - 5 = -2 becomes 0, and 3 +
    // 10 = 13 becomes 4.
    const std::vector<Case> cases = {
        {3, 5, 0},  // more than elapsed: back to the start
        {3, 1, 2},
        {3, -10, 4},  // taking time away stops at the length
    };
    for (const Case& c : cases) {
        Timer timer(TimerData{4, c.cur, 1});
        timer.AddTime(c.add);
        EXPECT_FLOAT_EQ(timer.GetCurrentTime(), c.expected) << "cur " << c.cur << " add " << c.add;
    }
}
