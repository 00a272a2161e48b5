// A lane's pool, spacing and edges, and what refills it.
#include <gtest/gtest.h>

#include <vector>

#include "ArcadeRig.h"

using ArcadeTesting::ArcadeRig;
using ArcadeTesting::LaneSetup;
using ArcadeTesting::TestMover;

namespace {

class ArcadeLane : public testing::Test {
  protected:
    static void SetUpTestSuite() { ArcadeRig::Register(); }
};

}  // namespace

// The lane is 600 wide, centred: objects wait one width (100) behind the start edge, at
// height 0, and go back to the pool on the frame their trailing edge passes the mirrored edge.
TEST_F(ArcadeLane, ObjectsWaitBehindTheStartEdgeAndLeavePastTheMirroredOne) {
    struct Case {
        const char* name;
        int startAppearance;
        float waitX;
        int direction;
    };
    const Case cases[] = {{"from the left", -1, -400, 1}, {"from the right", 1, 400, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeRig r;
        LaneSetup setup;
        setup.startAppearance = c.startAppearance;
        setup.distanceAppearance = 2000;  // one object at a time
        setup.speed = 300;
        r.Start(setup);
        ASSERT_TRUE(r.loaded);
        TestMover* mover = r.Active(0);
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->Pos(), (Engine::Vec2{c.waitX, 0}));
        float trailing = 0;
        int frames = 0;
        while (r.Active(0) == mover && frames++ < 600) {
            trailing = mover->Pos().x - mover->Width() / 2 * float(c.direction);
            r.Frames(1);
        }
        ASSERT_NE(r.Active(0), mover);
        const float step = 300 * r.Dt();
        // Not yet past on the frame before; past once moved by one more step.
        EXPECT_LE(trailing * float(c.direction), 300);
        EXPECT_GT((trailing + step * float(c.direction)) * float(c.direction), 300);
        EXPECT_EQ(mover->Pos(), (Engine::Vec2{c.waitX, 0}));  // back at its waiting place
    }
}

// Spacing counts from the start edge; a fresh object waits one width behind it, so a spacing
// below that width is already exceeded when it enters, and every frame sends another.
TEST_F(ArcadeLane, ANewObjectEntersOnceTheNewestIsFartherThanTheSpacing) {
    struct Case {
        const char* name;
        float distanceAppearance;
        std::vector<std::size_t> inFlightAfterEachFrame;
    };
    const Case cases[] = {
        {"below the width: one a frame until the pool is empty", 50, {2, 3, 4, 5, 5, 5}},
        {"at 150: not in the first second", 150, std::vector<std::size_t>(60, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeRig r;
        LaneSetup setup;
        setup.distanceAppearance = c.distanceAppearance;
        r.Start(setup);  // play starts in this frame; lanes move from the next
        ASSERT_TRUE(r.loaded);
        std::vector<std::size_t> seen;
        for (std::size_t i = 0; i < c.inFlightAfterEachFrame.size(); ++i) {
            r.Frames(1);
            seen.push_back(r.InFlight());
        }
        EXPECT_EQ(seen, c.inFlightAfterEachFrame);
    }
    // At 150 the second enters once the first has moved 250 (100 to the edge, 150 past it).
    ArcadeRig r;
    LaneSetup setup;
    setup.distanceAppearance = 150;
    r.Start(setup);
    int frames = 0;
    while (r.InFlight() < 2 && frames < 600) {
        r.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(float(frames) * r.Dt() * setup.speed, 250, setup.speed * r.Dt() + 0.01f);
}

TEST_F(ArcadeLane, AFullPoolSendsNothingUntilAnObjectIsTappedOrLeaves) {
    ArcadeRig r;
    LaneSetup setup;
    setup.distanceAppearance = 50;
    r.Start(setup);
    ASSERT_TRUE(r.loaded);
    r.Frames(10);
    ASSERT_EQ(r.InFlight(), 5u);
    EXPECT_EQ(r.lane->IdleCount(), 0u);
    r.Frames(110);  // the newest is 100 past the start edge now, the oldest still in the lane
    EXPECT_EQ(r.InFlight(), 5u);

    // The tapped one goes to the pool, and the same frame's update sends it again, from its
    // waiting place: the newest is far enough from the start. (They fly in a bunch, one
    // frame apart, so the tap takes the topmost.)
    const Engine::Vec2 at = r.Active(2)->ObjectRect().Position();
    r.Send(Engine::PointerInput::Kind::Down, at);
    r.run->Inject({Engine::PointerInput::Kind::Up, -1, at});
    r.run->Frame(0);  // the tap, and an update without motion
    EXPECT_EQ(r.gc->CurrentScore.Value, 1);
    ASSERT_EQ(r.InFlight(), 5u);
    TestMover* tapped = nullptr;
    for (std::size_t i = 0; i < 5; ++i)
        if (r.Active(i)->hits == 1) tapped = r.Active(i);
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(r.lane->IdleCount(), 0u);
    EXPECT_EQ(r.Active(4), tapped);
    EXPECT_EQ(tapped->Pos(), (Engine::Vec2{-400, 0}));

    // Leaving frees a place too: the oldest goes out past the end edge and, in the same
    // update, comes back in at its waiting place.
    TestMover* oldest = r.Active(0);
    int frames = 0;
    while (r.Active(0) == oldest && frames++ < 600) {
        EXPECT_EQ(r.InFlight(), 5u);
        r.Frames(1);
    }
    EXPECT_EQ(r.InFlight(), 5u);
    EXPECT_EQ(r.Active(4), oldest);
    EXPECT_EQ(oldest->Pos(), (Engine::Vec2{-400, 0}));
}

TEST_F(ArcadeLane, ALaneEmptiedByATapRefillsAtOnceButOneEmptiedByLeavingStaysEmpty) {
    LaneSetup setup;
    setup.distanceAppearance = 2000;  // never a second object while one is in flight
    setup.speed = 600;
    {
        SCOPED_TRACE("emptied by a tap");
        ArcadeRig r;
        r.Start(setup);
        ASSERT_TRUE(r.loaded);
        r.Frames(20);
        TestMover* first = r.Active(0);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(r.InFlight(), 1u);
        const Engine::Vec2 at = first->ObjectRect().Position();
        r.Send(Engine::PointerInput::Kind::Down, at);
        r.run->Inject({Engine::PointerInput::Kind::Up, -1, at});
        r.run->Frame(0);  // dispatch only: no motion in this frame
        ASSERT_EQ(r.InFlight(), 1u);
        EXPECT_NE(r.Active(0), first);
        EXPECT_EQ(r.Active(0)->Pos(), (Engine::Vec2{-400, 0}));
    }
    {
        SCOPED_TRACE("emptied by leaving");
        ArcadeRig r;
        r.Start(setup);
        ASSERT_TRUE(r.loaded);
        r.Frames(120);  // 1200 units: well past the end edge
        EXPECT_EQ(r.InFlight(), 0u);
        EXPECT_EQ(r.lane->IdleCount(), 5u);
        r.Frames(300);
        EXPECT_EQ(r.InFlight(), 0u);
    }
}
