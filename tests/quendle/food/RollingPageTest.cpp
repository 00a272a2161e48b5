// The rolling half of the rolling page: the dough changes only while the pin is moved over
// it, reports done once a second after its last release, and then the pin leaves while the
// cutter and the tray come in. Played through real pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RollingRig.h"
#include "engine/ui/Text.h"

namespace {

using namespace RollingTesting;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(RollingPage, TheDoughRollsOnlyUnderAMovingPinAndResumesWhereItStopped) {
    RollingRig rig(3);
    ASSERT_TRUE(rig.loaded);
    auto& dough = rig.Dough();
    int done = 0;
    dough.OnDone.Add([&] { ++done; });
    EXPECT_EQ(rig.Sprite("Dough"), "sprites/game/rolling/dough/vanilla1");
    EXPECT_EQ(rig.Find(rig.At("Dough")).rect.Size(), (Vec2{440, 260}));  // drawn at twice the size

    rig.Grab(kPin);
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(dough.CurStep(), 0) << "a pin held still does not roll";
    rig.Roll(57);  // 0.95 s of moving
    EXPECT_EQ(dough.CurStep(), 0);
    EXPECT_TRUE(Contains(rig.Playing(), "roll"));
    rig.Roll(10);  // past 1 s: the second picture, and 0.1 s towards the third
    EXPECT_EQ(rig.Sprite("Dough"), "sprites/game/rolling/dough/vanilla2");
    EXPECT_LT(rig.Get<Engine::Image>(rig.At("Dough")).color.a, 1) << "fading in";
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(dough.CurStep(), 1);
    rig.Release();  // not rolled yet: nothing follows
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Contains(rig.Playing(), "ding"));

    rig.Grab(rig.Pos("Pin"));
    rig.Roll(57);  // from scratch 0.95 s would not do; after the 0.1 s kept it does
    EXPECT_EQ(rig.Sprite("Dough"), "sprites/game/rolling/dough/vanilla3");
    EXPECT_TRUE(dough.IsDone());
    rig.Release();
    EXPECT_TRUE(Contains(rig.Playing(), "ding"));

    // Let go twice: the second release starts the delay again, and only it ends.
    rig.Frames(rig.FramesIn(0.5f));
    rig.Tap(rig.Pos("Pin"));
    rig.Frames(rig.FramesIn(0.95f));
    EXPECT_EQ(done, 0);
    rig.Frames(rig.FramesIn(0.1f));
    EXPECT_EQ(done, 1);
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(done, 1);
}

TEST(RollingPage, TheRolledDoughSendsThePinAwayAndBringsCutterAndTrayIn) {
    RollingRig rig(1);  // a single picture: rolled from the start
    ASSERT_TRUE(rig.loaded);
    auto& pin = rig.Get<Quendle::Food::QDRollingPin>(rig.At("Pin"));
    auto& hand = rig.Find("Root/Tutor/Hand");
    EXPECT_EQ(rig.Get<Engine::Text>("Root/Banner/Text").text, "ROLL OUT THE DOUGH");
    EXPECT_TRUE(Near(rig.Pos("Cutter"), kShow));
    EXPECT_TRUE(Near(rig.Pos("Tray"), kShow));
    rig.Frames(rig.FramesIn(0.5f));
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_GT(hand.rect.Position().y, kPin.y) << "the hand shows the pin moving up";

    int done = 0;
    rig.Dough().OnDone.Add([&] { ++done; });
    rig.Tap(kPin);  // let go once, without rolling
    rig.Frames(rig.FramesIn(0.95f));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(pin.Disabled);
    rig.Frames(rig.FramesIn(0.1f));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(pin.Disabled);
    EXPECT_EQ(rig.Get<Engine::Text>("Root/Banner/Text").text, "CUT OUT THE DONUTS");

    // Halfway: tray and cutter are half way in, the pin, chasing its goal, is nearly out.
    rig.Frames(rig.FramesIn(0.5f));
    const Vec2 halfTray = kShow + (kTray - kShow) * 0.5f;
    const Vec2 halfCutter = kShow + (kCutter - kShow) * 0.5f;
    EXPECT_TRUE(Near(rig.Pos("Tray"), halfTray, 40));
    EXPECT_TRUE(Near(rig.Pos("Cutter"), halfCutter, 40));
    EXPECT_LT(rig.Pos("Pin").x, kHide.x + 10);
    rig.Frames(rig.FramesIn(0.5f) + 2);
    EXPECT_TRUE(Near(rig.Pos("Pin"), kHide));
    EXPECT_TRUE(Near(rig.Pos("Tray"), kTray));
    EXPECT_TRUE(Near(rig.Pos("Cutter"), kCutter));

    // The hand goes from the cutter to the dough, then fades away.
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(Near(hand.rect.Position(), kCutter, 40));
    rig.Frames(rig.FramesIn(1.3f));
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(rig.gc->CurPageIndex(), 0);
}

// The flavour names the pictures, lower-cased; without them the page still plays to its end.
TEST(RollingPage, MissingPicturesLeaveBlankImagesAndThePagePlaysOn) {
    struct Case {
        std::string food;
        std::string doughPicture;
        std::string cutPicture;
    };
    const Case cases[] = {
        {"Vanilla", "sprites/game/rolling/dough/vanilla3", "sprites/game/rolling/cut/vanilla"},
        {"nosuch", "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        RollingRig rig(3, c.food);
        ASSERT_TRUE(rig.loaded);
        const Vec2 size = rig.Find(rig.At("Dough")).rect.Size();
        rig.Grab(kPin);
        rig.Roll(rig.FramesIn(2.2f));
        EXPECT_TRUE(rig.Dough().IsDone());
        EXPECT_EQ(rig.Sprite("Dough"), c.doughPicture);
        if (c.doughPicture == "none") {
            EXPECT_EQ(rig.Find(rig.At("Dough")).rect.Size(), size) << "not shrunk step by step";
        }
        rig.Release();
        rig.Frames(rig.FramesIn(2.0f) + 4);
        for (int i = 0; i < 3; ++i) rig.Cut();
        EXPECT_EQ(rig.Sprite("Cuts/Cut3"), c.cutPicture);
        EXPECT_EQ(rig.Sprite("Tray/Result3"), c.cutPicture);
        EXPECT_EQ(rig.gc->CurPageIndex(), 1);
#ifndef NDEBUG
        const bool missing = c.cutPicture == "none";
        EXPECT_EQ(
            rig.CountErrors("cannot find sprite with name = sprites/game/rolling/dough/nosuch2"),
            missing ? 1 : 0);
        EXPECT_EQ(rig.CountErrors("cant find sprite path = sprites/game/rolling/cut/nosuch"),
                  missing ? 3 : 0);
#endif
    }
}

}  // namespace
