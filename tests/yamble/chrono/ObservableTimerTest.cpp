#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "yamble/chrono/ObservableTimer.h"
#include "yamble/chrono/PeriodicTimer.h"

using Yamble::Chrono::ObservableTimer;
using Yamble::Chrono::PeriodicTimer;

namespace {

// Records what a timer raises, in order.
struct Recorder {
    explicit Recorder(ObservableTimer& timer) {
        timer.Progress.Add([this](float p) { events.push_back("p" + std::to_string(p)); });
        timer.OnDone.Add([this] { events.push_back("done"); });
        timer.OnReset.Add([this] { events.push_back("reset"); });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

std::string P(float p) { return "p" + std::to_string(p); }

}  // namespace

TEST(ObservableTimer, ReportsProgressThenDoneOnceThenNothing) {
    ObservableTimer timer(2);
    Recorder rec(timer);
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(rec.Take(), std::vector<std::string>{P(0.5f)});
    EXPECT_TRUE(timer.UpdateTimer(1));  // 2 is not past 2
    EXPECT_EQ(rec.Take(), std::vector<std::string>{P(1)});
    EXPECT_FALSE(timer.UpdateTimer(1));
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{P(1), "done"}));
    EXPECT_FALSE(timer.UpdateTimer(1));
    EXPECT_TRUE(rec.Take().empty());
}

TEST(ObservableTimer, ResetStartsOverAndRaisesOnReset) {
    ObservableTimer timer(1);
    Recorder rec(timer);
    timer.UpdateTimer(2);
    rec.Take();
    timer.Reset(4);
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"reset"});
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(rec.Take(), std::vector<std::string>{P(0.25f)});
}

TEST(ObservableTimer, AZeroDeltaNeverEndsIt) {
    ObservableTimer timer(0);
    EXPECT_TRUE(timer.UpdateTimer(0));
    EXPECT_FALSE(timer.UpdateTimer(0.001f));
}

TEST(PeriodicTimer, CallsBackRepeatTimesAtEachPeriodThenStops) {
    std::vector<int> calledAtFrame;
    int frame = 0;
    PeriodicTimer timer(1, 3, [&] { calledAtFrame.push_back(frame); });
    for (frame = 1; frame <= 600; ++frame) timer.Update(1.0f / 60.0f);
    ASSERT_EQ(calledAtFrame.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(calledAtFrame[i], 61 * (i + 1), 2) << i;
}

TEST(PeriodicTimer, WithoutACountItRepeatsForEver) {
    int calls = 0;
    PeriodicTimer timer(0.5f, [&] { ++calls; });
    for (int i = 0; i < 100; ++i) timer.Update(0.3f);  // fires every second update
    EXPECT_EQ(calls, 50);
}
