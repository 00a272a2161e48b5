// The tap game's controller and lanes, played through real pointer input on a headless run:
// which taps count, the phases, the pool and its spacing, the lane's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ArcadeRig.h"

using ArcadeTesting::ArcadeRig;
using ArcadeTesting::LaneSetup;
using ArcadeTesting::TestMover;
using Kind = Engine::PointerInput::Kind;

namespace {

class ArcadeGame : public testing::Test {
  protected:
    static void SetUpTestSuite() { ArcadeRig::Register(); }
    ArcadeRig rig;
};

}  // namespace

TEST_F(ArcadeGame, TapsOutsidePlayScoreNothingAndLeaveTheObjectAlone) {
    struct Case {
        const char* name;
        float countdownSec;
        float playTimeSec;
        int framesBefore;  // after the set-up frame
        bool pause;
        bool moves;  // while the case's phase lasts
    };
    const Case cases[] = {
        {"during the countdown", 3, 60, 10, false, false},
        {"while paused", 0, 60, 10, true, false},
        {"after the end", 0, 0.5f, 40, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeRig r;
        LaneSetup setup;
        setup.countdownSec = c.countdownSec;
        setup.playTimeSec = c.playTimeSec;
        r.Start(setup);
        ASSERT_TRUE(r.loaded);
        r.Frames(c.framesBefore);
        if (c.pause) r.gc->TogglePause();
        TestMover* mover = r.Active(0);
        ASSERT_NE(mover, nullptr);
        const Engine::Vec2 before = mover->Pos();

        r.Tap(*mover);
        r.Frames(5);
        EXPECT_EQ(r.gc->CurrentScore.Value, 0);
        EXPECT_EQ(mover->hits, 0);
        EXPECT_TRUE(mover->IsActive());
        EXPECT_EQ(r.Active(0), mover);
        EXPECT_EQ(mover->Pos() != before, c.moves);
    }
}

TEST_F(ArcadeGame, AnAcceptedTapScoresRaisesTheEventAndReturnsTheObject) {
    LaneSetup setup;
    setup.distanceAppearance = 1000;  // one object in flight at a time
    rig.Start(setup);
    ASSERT_TRUE(rig.loaded);
    std::vector<int> scores;
    rig.gc->OnObjectTapped.Add([&](const auto& ev) { scores.push_back(ev.CurScore); });
    rig.Frames(30);
    TestMover* mover = rig.Active(0);
    ASSERT_NE(mover, nullptr);

    rig.Tap(*mover);
    EXPECT_EQ(rig.gc->CurrentScore.Value, 1);
    EXPECT_EQ(rig.gc->HighScore.Value, 1);
    EXPECT_EQ(scores, std::vector<int>{1});
    EXPECT_EQ(mover->hits, 1);
    EXPECT_FALSE(mover->IsActive());
    EXPECT_FALSE(mover->Object().ActiveSelf());
}

// A fish swims on while the finger rests on it: the press must count even when the object
// has left the place under the finger by the release, and must not count as a drag.
TEST_F(ArcadeGame, AQuickTapOnAMovingObjectCountsWhereverItHasGone) {
    struct Case {
        const char* name;
        int holdFrames;
        Engine::Vec2 fingerMoves;  // before the release
        bool cutOff;               // the press ends by lost focus, not a release
        bool counts;
    };
    const Case cases[] = {
        {"released at once", 1, {0, 0}, false, true},
        {"held while it swims out from under the finger", 12, {0, 0}, false, true},
        {"a wobble inside the drag threshold", 6, {6, 4}, false, true},
        {"a swipe", 6, {60, 0}, false, false},
        {"cut off by lost focus", 3, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeRig r;
        LaneSetup setup;
        setup.speed = 900;  // 15 units a frame: 12 frames carry it past its own width
        setup.laneWidth = 1000;
        setup.distanceAppearance = 2000;
        r.Start(setup);
        ASSERT_TRUE(r.loaded);
        r.Frames(20);
        TestMover* mover = r.Active(0);
        ASSERT_NE(mover, nullptr);
        const Engine::Vec2 at = mover->ObjectRect().Position();
        r.Send(Kind::Down, at);
        r.Frames(c.holdFrames - 1);
        if (c.fingerMoves != Engine::Vec2{}) r.Send(Kind::Move, at + c.fingerMoves);
        if (c.cutOff)
            r.run->events.Reset();
        else
            r.Send(Kind::Up, at + c.fingerMoves);
        if (c.holdFrames >= 12) {
            EXPECT_GT(std::abs(mover->ObjectRect().Position().x - at.x), mover->Width());
        }
        EXPECT_EQ(r.gc->CurrentScore.Value, c.counts ? 1 : 0);
        EXPECT_EQ(mover->hits, c.counts ? 1 : 0);
    }
}

TEST_F(ArcadeGame, TheCountdownReportsEveryFrameAndPlayStartsTheFrameAfterIt) {
    struct Case {
        const char* name;
        float countdownSec;
        bool playingAfterFirstUpdate;
        int minPreStarts, maxPreStarts;
    };
    const Case cases[] = {
        {"no countdown: play on the first update", 0, true, 0, 0},
        {"half a second", 0.5f, false, 29, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeRig r;
        LaneSetup setup;
        setup.countdownSec = c.countdownSec;
        r.Load(setup);
        ASSERT_TRUE(r.loaded);
        int preStarts = 0, starts = 0, preStartsAfterStart = 0;
        float lastCounter = -1;
        r.gc->OnPreStart.Add([&](const auto& ev) {
            ++preStarts;
            preStartsAfterStart += starts;
            lastCounter = ev.Counter;
        });
        r.gc->OnStartGame.Add([&] { ++starts; });
        r.Frames(1);
        EXPECT_EQ(r.gc->IsPlaying(), c.playingAfterFirstUpdate);
        r.Frames(60);
        EXPECT_EQ(starts, 1);
        EXPECT_GE(preStarts, c.minPreStarts);
        EXPECT_LE(preStarts, c.maxPreStarts);
        EXPECT_EQ(preStartsAfterStart, 0);
        if (preStarts > 0) {
            EXPECT_GE(lastCounter, 0);
            EXPECT_LT(lastCounter, r.Dt());
        }
    }
}
