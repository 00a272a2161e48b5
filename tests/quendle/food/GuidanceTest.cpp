// What every page of the donut game shares: the instruction banner, the hint hand, the page
// background and the press-feedback button, on a food game scene of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quendle/food/QDBackground.h"
#include "quendle/food/QDBtnBase.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDInstructions.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGamePageBase.h"

using namespace FoodTesting;
using Engine::PointerInput;
using Quendle::Food::QDBackground;
using Quendle::Food::QDBtnBase;
using Quendle::Food::QDFingerTutor;
using Quendle::Food::QDInstructions;

namespace {

// Builds a small scene from JSON text, then calls its components directly or sends pointer events
// to them, and steps the rig frame by frame to look at animations part way through. Expected
// values come from this text: positions, ids, the picture count and the hand's transparent,
// inactive start. Many checks depend on how many frames have run since the call, so adding or
// removing a step shifts the values after it. The first page has an id and the second has none,
// which the background test relies on.
const char* kPieces = R"(
  { "name": "Bg", "rect": { "sizeDelta": [100, 100] }, "components": [{ "type": "Image" },
      { "type": "QDBackground", "imgBg": "@Root/Bg", "resourceBgFolder": "sprites/bg", "bgCount": 4 }] },
  { "name": "Banner", "rect": { "anchor": [0.5, 0.5], "anchoredPosition": [568, 560] },
    "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text", "particleShowId": "sparkle",
      "models": [ { "id": "add_flour", "txt": "ADD FLOUR", "sfx": "vo_add_flour" },
                  { "id": "add_salt", "txt": "ADD SALT", "sfx": "vo_add_salt" } ] }],
    "children": [{ "name": "Text", "rect": { "anchor": [0.5, 0.5], "sizeDelta": [400, 80] },
                   "components": [{ "type": "Text", "text": "HELLO" }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false, "rect": { "sizeDelta": [80, 80] },
                   "components": [{ "type": "Image", "color": "#ffffff00" }] }] },
  { "name": "Button", "rect": { "anchor": [0, 0], "pivot": [0.5, 0.5], "anchoredPosition": [200, 200],
      "sizeDelta": [120, 120] }, "components": [{ "type": "Image" }, { "type": "QDBtnBase" }] },
  { "name": "Pages", "children": [
    { "name": "Mix", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "mix" }] },
    { "name": "Blank", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase" }] } ] })";

// GoogleTest builds a new fixture for each test, so sounds, particles and the current page never
// carry over. The single frame in SetUp is part of the starting state of every test.
class GuidanceTest : public testing::Test {
  protected:
    GuidanceTest() : rig({kPieces, "", ""}) {}
    void SetUp() override {
        ASSERT_TRUE(rig.loaded);
        rig.Frames(1);
    }
    std::vector<std::string> Playing() { return rig.Playing(); }
    FoodRig rig;
};

TEST_F(GuidanceTest, TwoShowsInOneFrameLeaveTheSecondRisingAndBothVoicesStarted) {
    auto& banner = rig.Get<QDInstructions>("Root/Banner");
    auto& text = rig.Get<Engine::Text>("Root/Banner/Text");
    // The capitals and the trailing blank are deliberate input: the id must still find add_flour,
    // which the voice list below proves.
    banner.Show("ADD_FLOUR ");
    banner.Show("add_salt");
    EXPECT_EQ(text.text, "ADD SALT");
    // Checked before any frame runs: Show itself puts the text 50 below its resting place, fully
    // transparent.
    EXPECT_FLOAT_EQ(text.Rect().anchoredPosition.y, -50);
    EXPECT_FLOAT_EQ(text.color.a, 0);
    ASSERT_TRUE(banner.CurModel);
    EXPECT_EQ(banner.CurModel->id, "add_salt");
    rig.Frames(1);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"vo_add_flour", "vo_add_salt"}));
    // One sparkle for each Show, so the second call does not swallow the first one's effect.
    EXPECT_EQ(rig.ActiveParticles("Sparkle"), 2);
    // One frame has already run, hence the minus one. After 0.25 s the text has risen from -50 to
    // about -25, and the next 0.3 s take it past the end of the rise.
    rig.Frames(rig.FramesIn(0.25f) - 1);  // half way
    EXPECT_NEAR(text.Rect().anchoredPosition.y, -25, 1);
    rig.Frames(rig.FramesIn(0.3f));
    EXPECT_FLOAT_EQ(text.Rect().anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(text.color.a, 1);
}

TEST_F(GuidanceTest, AnUnknownIdKeepsTheTextAndPlaysNoVoice) {
    auto& banner = rig.Get<QDInstructions>("Root/Banner");
    banner.Show("add_flour");
    rig.Frames(40);
    banner.Show("no_such_step");
    rig.Frames(1);
    // The unknown id clears the current model although the old words stay on the banner.
    EXPECT_FALSE(banner.CurModel);
    EXPECT_EQ(rig.Get<Engine::Text>("Root/Banner/Text").text, "ADD FLOUR");
    EXPECT_EQ(Playing(), (std::vector<std::string>{"vo_add_flour"}));
    banner.ShowText("ADD EGG");  // a literal text has no voice
    rig.Frames(1);
    EXPECT_EQ(rig.Get<Engine::Text>("Root/Banner/Text").text, "ADD EGG");
    EXPECT_EQ(Playing(), (std::vector<std::string>{"vo_add_flour"}));
}

TEST_F(GuidanceTest, HideDuringPointFadesOutFromWhereItIsAndStopsTheThrobAtOnce) {
    auto& tutor = rig.Get<QDFingerTutor>("Root/Tutor");
    auto& hand = rig.Get<Engine::Image>("Root/Tutor/Hand");
    tutor.Point({300, 200});
    // The hand is inactive in the scene, so Point has to activate and place it at once, before the
    // first frame.
    EXPECT_TRUE(hand.Object().ActiveSelf());
    EXPECT_EQ(hand.Rect().Position(), (Engine::Vec2{300, 200}));
    rig.Frames(rig.FramesIn(0.3f));  // faded in, throbbing on its way back down
    // Read just before Hide as the reference for the checks below. It must lie above 1, or a throb
    // that had not begun would pass as one that stopped.
    const float scale = hand.Rect().localScale.x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LE(scale, 1.02f);
    tutor.Hide();
    rig.Frames(1);
    // The scale is frozen where it was, not reset to 1, while the fade has already begun.
    EXPECT_FLOAT_EQ(hand.Rect().localScale.x, scale);
    EXPECT_LT(hand.color.a, 1);
    EXPECT_TRUE(hand.Object().ActiveSelf());
    rig.Frames(rig.FramesIn(0.2f));
    EXPECT_FLOAT_EQ(hand.color.a, 0);
    // The object is switched off only once the fade is over; one frame after Hide it was still
    // active.
    EXPECT_FALSE(hand.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(hand.Rect().localScale.x, scale);
}

TEST_F(GuidanceTest, ShowDuringHideCancelsTheDeactivationAndFadesBackIn) {
    auto& tutor = rig.Get<QDFingerTutor>("Root/Tutor");
    auto& hand = rig.Get<Engine::Image>("Root/Tutor/Hand");
    tutor.Point({300, 200});
    rig.Frames(rig.FramesIn(0.2f));
    tutor.Hide();
    rig.Frames(rig.FramesIn(0.1f));
    // The bounds make sure that Show arrives in the middle of the fade-out, neither before it has
    // begun nor after it has ended.
    const float midway = hand.color.a;
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 0.7f);
    tutor.Show();
    rig.Frames(1);
    // Fading in continues from the current alpha: a restart from 0 would be below midway after one
    // frame.
    EXPECT_GT(hand.color.a, midway);
    // Long enough for the cancelled fade-out to have finished, so a leftover deactivation would
    // show up below.
    rig.Frames(rig.FramesIn(0.3f));
    EXPECT_FLOAT_EQ(hand.color.a, 1);
    EXPECT_TRUE(hand.Object().ActiveSelf());
}

TEST_F(GuidanceTest, AMoveBetweenOnePointStillTakesItsTimeAndEndsOnce) {
    auto& tutor = rig.Get<QDFingerTutor>("Root/Tutor");
    auto& hand = rig.Get<Engine::Image>("Root/Tutor/Hand");
    int ended = 0;
    float highest = 0;
    // Start and end are the same point, so a duration worked out from the distance would be zero.
    // The hand still makes its arc and takes the full second.
    tutor.Move({400, 300}, {400, 300}, 1, [&] { ++ended; });
    // Stops one frame short of the full second, so the callback must not have run yet.
    for (int i = 0; i < rig.FramesIn(1.0f) - 1; ++i) {
        rig.Frames(1);
        highest = std::max(highest, hand.Rect().Position().y);
    }
    EXPECT_EQ(ended, 0);
    // At half time a quadratic curve weighs its points 1/4, 1/2, 1/4, so y is 75 + 200 + 75 = 350.
    EXPECT_NEAR(highest, 350, 2);  // half way to the control point (450, 400)
    rig.Frames(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(hand.Rect().Position(), (Engine::Vec2{400, 300}));
    // Runs on well past the end to show that the callback is not repeated.
    rig.Frames(30);
    EXPECT_EQ(ended, 1);
}

TEST_F(GuidanceTest, TheBackgroundCyclesBelowItsCountAndFollowsNamedPages) {
    auto& bg = rig.Get<QDBackground>("Root/Bg");
    auto& img = rig.Get<Engine::Image>("Root/Bg");
    ASSERT_TRUE(img.sprite);
    EXPECT_EQ(img.sprite->path, "sprites/bg/mix");  // page 0 named it
    std::vector<std::string> cycle;
    for (int i = 0; i < 4; ++i) {
        bg.SetNext();
        cycle.push_back(img.sprite ? img.sprite->path : "none");
    }
    // With bgCount 4 the numbers run from 1 to 3 and the count itself is never used: after 3 comes
    // 1.
    EXPECT_EQ(cycle, (std::vector<std::string>{"sprites/bg/_2", "sprites/bg/_3", "sprites/bg/_1",
                                               "sprites/bg/_2"}));
    // A new picture starts at half alpha rather than transparent, then fades up to 1 within 0.3 s.
    EXPECT_FLOAT_EQ(img.color.a, 0.5f);
    rig.Frames(rig.FramesIn(0.3f) + 1);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    rig.gc->NextPage();  // a page with no id keeps the picture
    rig.Frames(2);
    EXPECT_EQ(img.sprite->path, "sprites/bg/_2");
}

TEST_F(GuidanceTest, AButtonPressedAndSlidOffShrinksAndComesBackSilently) {
    auto& button = rig.Get<QDBtnBase>("Root/Button");
    rig.Send(PointerInput::Kind::Down, {200, 200});
    EXPECT_FLOAT_EQ(button.Rect().localScale.x, 0.95f);
    // The button is 120 wide around (200, 200) and so reaches from 140 to 260; this point is well
    // outside it.
    rig.Send(PointerInput::Kind::Move, {600, 500});
    rig.Send(PointerInput::Kind::Up, {600, 500});
    EXPECT_FLOAT_EQ(button.Rect().localScale.x, 1);
    rig.Frames(3);
    EXPECT_FLOAT_EQ(button.Rect().localScale.x, 1);
    // A release outside is no click, so there is neither a tap sound nor a pulse.
    EXPECT_TRUE(Playing().empty());

    rig.Send(PointerInput::Kind::Down, {200, 200});
    rig.Send(PointerInput::Kind::Up, {200, 200});
    rig.Frames(3);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"tap"}));
    // Three frames after the click the scale is caught in mid-pulse; 0.3 s later it must be back
    // at exactly 1.
    EXPECT_NE(button.Rect().localScale.x, 1);  // pulsing
    rig.Frames(rig.FramesIn(0.3f));
    EXPECT_FLOAT_EQ(button.Rect().localScale.x, 1);
}

}  // namespace
