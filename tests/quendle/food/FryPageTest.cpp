// The frying page through real pointer input: the switch turns the fryer on once, the
// read-out climbs in tens while the oil heats, the raw donuts wait for the hot oil, each one
// let go fries in its place and fills one share of the bar, the tray opens only once the
// last share has filled, and the game moves on once, when every donut is on the tray.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FryRig.h"
#include "yamble/twodee/YParticlePool.h"

namespace {

using namespace FryTesting;

TEST(FryPage, OnShowTheHandPointsAtTheLampAndTheBannerAsksForTheFryer) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    EXPECT_EQ(rig.Banner(), "TURN ON THE FRYER");
    EXPECT_TRUE(rig.Playing("vo_fry_dough"));
    auto& hand = rig.Find("Root/Tutor/Hand");
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(Near(hand.rect.Position(), kLampOn));
    EXPECT_FALSE(rig.Active("Bar"));
    EXPECT_EQ(rig.Get<Engine::Image>(rig.Path("Donut1")).sprite->path,
              "sprites/game/fry/raw/vanilla");
    EXPECT_EQ(rig.Get<Engine::Image>(rig.Path("Donut1/Final")).sprite->path,
              "sprites/game/fry/final/vanilla");
    EXPECT_FLOAT_EQ(rig.DonutPos(0).x, kDonuts[0].x);
    EXPECT_EQ(rig.Donut(0).Rect().sizeDelta, (Vec2{100, 100}));  // fitted within maxSize
    EXPECT_TRUE(rig.run.rt.log.Errors().empty()) << rig.run.rt.log.Errors().front();
}

TEST(FryPage, TheSwitchCrossFadesThenTheOilHeatsWhileTheReadOutClimbsInTens) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.TapSwitch();
    EXPECT_TRUE(rig.Pan().IsOn.Value);
    EXPECT_EQ(rig.Degree(), "0");
    EXPECT_TRUE(rig.Playing("switch"));
    EXPECT_TRUE(rig.Playing("sizzle"));
    EXPECT_TRUE(rig.Active("LampOn"));
    EXPECT_TRUE(rig.Active("Switch/On"));
    EXPECT_EQ(rig.Get<Engine::Image>(rig.Path("Oil")).material, "oil");
    rig.Frames(rig.FramesIn(0.5f) - 1);
    EXPECT_NEAR(rig.Alpha("Switch"), 0.5f, 0.02f);
    EXPECT_NEAR(rig.Alpha("Switch/On"), 0.5f, 0.02f);
    rig.Frames(rig.FramesIn(0.5f) + 1);
    EXPECT_FLOAT_EQ(rig.Alpha("Switch/On"), 1);
    EXPECT_EQ(rig.Degree(), "0");
    EXPECT_EQ(rig.ActiveParticles("Stream"), 1);  // the bubbling oil

    std::vector<int> shown;
    for (int i = 0; i < rig.FramesIn(2.0f) + 2; ++i) {
        const std::string before = rig.Degree();
        rig.Frames(1);
        if (rig.Degree() != before) shown.push_back(std::stoi(rig.Degree()));
        EXPECT_EQ(rig.Pan().IsHeated.Value, rig.Degree() == "350") << rig.Degree();
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 350);  // a frame may skip a step
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i] % 10, 0) << shown[i];
        if (i > 0) {
            EXPECT_GT(shown[i], shown[i - 1]);
        }
    }
    EXPECT_FALSE(rig.Active("LampOn"));
    EXPECT_TRUE(rig.Active("LampSet"));
    EXPECT_TRUE(rig.Playing("heated"));
    EXPECT_TRUE(rig.run.rt.log.Errors().empty()) << rig.run.rt.log.Errors().front();
}

// Only the first switching counts, whether by the switch or by a call.
TEST(FryPage, SwitchingOnTwiceRunsOnce) {
    for (bool byCall : {false, true}) {
        SCOPED_TRACE(byCall ? "a tap, then a call" : "two taps");
        FryRig rig;
        ASSERT_TRUE(rig.loaded);
        int ons = 0;
        rig.Pan().IsOn.Subscribe([&](bool) { ++ons; });
        rig.TapSwitch();
        rig.Frames(rig.FramesIn(0.5f));
        const float on = rig.Alpha("Switch/On");
        if (byCall)
            rig.Pan().SwitchOn();
        else
            rig.TapSwitch();
        rig.Frames(1);
        EXPECT_EQ(ons, 1);
        EXPECT_FALSE(rig.Playing("switch")) << "played again";
        EXPECT_GT(rig.Alpha("Switch/On"), on);  // the cross-fade goes on
        rig.Frames(rig.FramesIn(2.5f) + 1);     // three seconds after the first tap
        EXPECT_TRUE(rig.Pan().IsHeated.Value);
        EXPECT_EQ(rig.ActiveParticles("Stream"), 1);
    }
}

// A raw donut does not follow the finger before the oil is hot, and letting it go does not
// send it into the oil.
TEST(FryPage, TheRawDonutsWaitForTheHotOil) {
    struct Case {
        const char* moment;
        bool switchOn;
        float after;  // seconds after the tap on the switch
    };
    const Case cases[] = {{"the fryer off", false, 0},
                          {"the switch fading", true, 0.5f},
                          {"the oil heating", true, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        FryRig rig;
        ASSERT_TRUE(rig.loaded);
        if (c.switchOn) rig.TapSwitch();
        rig.Frames(rig.FramesIn(c.after));
        rig.Send(Kind::Down, kDonuts[0]);
        rig.Send(Kind::Move, {400, 500});
        EXPECT_TRUE(Near(rig.DonutPos(0), kDonuts[0]));
        rig.Send(Kind::Up, {400, 500});
        EXPECT_TRUE(rig.Donut(0).Disabled);
        EXPECT_FALSE(rig.Donut(0).IsMoving());
        rig.Frames(rig.FramesIn(5.0f));
        EXPECT_TRUE(Near(rig.DonutPos(0), kDonuts[0]));
        EXPECT_FALSE(rig.Donut(0).IsFried.Value);
        EXPECT_EQ(rig.Page().FriedCounter(), 0);
        EXPECT_EQ(rig.Donut(0).Disabled, !rig.Pan().IsHeated.Value);
    }
}

TEST(FryPage, OnceHotTheBannerAsksToFryAndTheHandShowsTheWayToTheOil) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.TapSwitch();
    rig.Frames(rig.FramesIn(0.3f));
    EXPECT_FALSE(rig.Find("Root/Tutor/Hand").ActiveSelf()) << "hidden once switched on";
    for (int i = 0; i < 300 && !rig.Pan().IsHeated.Value; ++i) rig.Frames(1);
    ASSERT_TRUE(rig.Pan().IsHeated.Value);
    rig.Frames(1);
    EXPECT_EQ(rig.Banner(), "FRY THE DONUTS");
    auto& hand = rig.Find("Root/Tutor/Hand");
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_LT(Vec2::Distance(hand.rect.Position(), kDonuts[0]), 20);
    rig.Frames(rig.FramesIn(1.0f));
    EXPECT_TRUE(Near(hand.rect.Position(), kOil));
    rig.Frames(rig.FramesIn(0.3f));
    EXPECT_FALSE(hand.ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.Donut(i).Disabled) << i;
}

// Each donut fills its third of the bar once its fry ends; only the share that fills after
// the last fry opens the tray, shows "remove_donuts" and stops the running fryer.
TEST(FryPage, ThreeDonutsFillTheBarByThirdsAndTheTrayOpensWhenTheLastShareHasFilled) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.HeatOil();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        rig.DragDonut(k, {400, 550});  // let go anywhere: into its own place
        EXPECT_TRUE(rig.Donut(k).Disabled);
        rig.Frames(rig.FramesIn(0.5f) + 1);
        EXPECT_TRUE(Near(rig.DonutPos(k), kFrySlots[k]));
        EXPECT_TRUE(rig.Active("Donut" + std::to_string(k + 1) + "/Final"));

        bool fried = false;
        rig.Donut(k).IsFried.Subscribe([&](bool) { fried = true; });
        int frames = 0;
        while (!fried && frames < 300) rig.Frames(1), ++frames;
        EXPECT_NEAR(frames, rig.FramesIn(2.0f), 2);
        EXPECT_EQ(rig.Page().FriedCounter(), k + 1);
        EXPECT_TRUE(rig.Active("Bar"));
        EXPECT_FLOAT_EQ(rig.Alpha("Donut" + std::to_string(k + 1) + "/Final"), 1);
        // The fry has ended; the share is still filling.
        EXPECT_EQ(rig.Banner(), "FRY THE DONUTS");
        EXPECT_TRUE(rig.Playing("sizzle"));
        for (int i = 0; i <= k; ++i) EXPECT_TRUE(rig.Donut(i).Disabled) << i;

        rig.Frames(rig.FramesIn(0.5f) - 2);
        EXPECT_EQ(rig.Banner(), "FRY THE DONUTS");
        rig.Frames(3);
        EXPECT_NEAR(rig.Fill(), float(k + 1) / 3, 1e-4f);
    }
    EXPECT_EQ(rig.Banner(), "TAKE OUT THE DONUTS");
    EXPECT_TRUE(rig.Playing("vo_remove_donuts"));
    EXPECT_FALSE(rig.Playing("sizzle"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.Donut(i).Disabled) << i;
    EXPECT_TRUE(rig.pages.empty());
}

// The first donut has fried while the second still fries: the first stays in the oil
// whatever the finger does, until the last one has fried.
TEST(FryPage, ADonutThatHasFriedWhileOthersFryStaysInTheOil) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.HeatOil();
    rig.FryDonut(0);
    ASSERT_TRUE(rig.Donut(0).IsFried.Value);
    rig.DragDonut(1, {500, 500});
    rig.Frames(rig.FramesIn(1.0f));

    rig.Drag(kFrySlots[0], kTraySlots[0], 6);
    rig.Frames(rig.FramesIn(1.0f));
    EXPECT_TRUE(Near(rig.DonutPos(0), kFrySlots[0]));
    EXPECT_TRUE(rig.Donut(0).Disabled);

    rig.FryDonut(2);  // the raw one may still go in
    EXPECT_TRUE(Near(rig.DonutPos(2), kFrySlots[2]));
    rig.Frames(rig.FramesIn(0.5f) + 2);
    rig.Drag(kFrySlots[0], {500, 200}, 6);
    rig.Frames(rig.FramesIn(0.5f) + 1);
    EXPECT_TRUE(Near(rig.DonutPos(0), kTraySlots[0]));
}

// Lifted out one by one, each donut lands on its own place; one lifted again goes back
// there and does not count twice; the last one moves the game on, once.
TEST(FryPage, EveryDonutOnTheTrayMovesTheGameOnOnce) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.FryAll();
    rig.DragDonut(0, {1000, 550});
    EXPECT_TRUE(rig.Donut(0).Disabled) << "not under the finger while it slides";
    rig.Frames(rig.FramesIn(0.5f) + 1);
    EXPECT_TRUE(Near(rig.DonutPos(0), kTraySlots[0]));
    EXPECT_TRUE(rig.Playing("ding"));
    EXPECT_FALSE(rig.Donut(0).Disabled);

    rig.DragDonut(0, {300, 500});  // again, before the others are out
    rig.Frames(rig.FramesIn(0.5f) + 1);
    EXPECT_TRUE(Near(rig.DonutPos(0), kTraySlots[0]));
    EXPECT_FALSE(rig.Page().IsDone());

    rig.DragDonut(2, {900, 120});
    rig.Frames(rig.FramesIn(0.5f) + 1);
    EXPECT_TRUE(rig.pages.empty());
    rig.DragDonut(1, {700, 300});
    rig.Frames(rig.FramesIn(0.5f) + 1);
    EXPECT_TRUE(rig.Page().IsDone());
    EXPECT_EQ(rig.pages, (std::vector<std::string>{"next"}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(rig.DonutPos(i), kTraySlots[i])) << i;

    // While the page fades out the donuts stay on the tray.
    rig.Send(Kind::Down, kTraySlots[1]);
    rig.Send(Kind::Move, {300, 300});
    EXPECT_TRUE(Near(rig.DonutPos(1), kTraySlots[1]));
    rig.Send(Kind::Up, {300, 300});
    rig.Frames(rig.FramesIn(1.0f));
    EXPECT_EQ(rig.pages, (std::vector<std::string>{"next"}));
    EXPECT_EQ(rig.gc->CurPageIndex(), 1);
}

// Leaving the page lets the bubbling oil go back to its pool and stops the fryer's sound; a
// later page change, with nothing held, leaves alone the effect that someone else now holds.
TEST(FryPage, APageChangeLetsTheOilParticleGoOnce) {
    FryRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.HeatOil();
    ASSERT_EQ(rig.ActiveParticles("Stream"), 1);
    rig.gc->NextPage();
    rig.Frames(1);
    EXPECT_EQ(rig.ActiveParticles("Stream"), 0);
    EXPECT_FALSE(rig.Playing("sizzle"));

    auto& pool = rig.Get<Yamble::TwoDee::YParticlePool>("Effects");
    ASSERT_TRUE(pool.Activate("stream", {100, 100, 0}));  // the same effect, another holder
    rig.gc->ToPage(0);
    rig.gc->NextPage();
    rig.Frames(1);
    EXPECT_EQ(rig.ActiveParticles("Stream"), 1);
}

}  // namespace
