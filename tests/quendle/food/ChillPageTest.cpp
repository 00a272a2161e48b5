// The chilling page: the tray comes into the fridge, a tap on the fridge closes its door once,
// the clock sweeps count + 1 times and the game moves on once. Taps go through the real
// pointer dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quendle/food/QDClock.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDFridge.h"
#include "quendle/food/QDPageChill.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"

using namespace FoodTesting;
using Quendle::Food::QDClock;
using Quendle::Food::QDPageChill;

namespace {

// The fridge stands at (400, 300), its open door to the right; the clock hangs apart from it.
std::string Pieces(const std::string& itemFolder, const std::string& clockFields) {
    // The scene is spliced around the two arguments. clockFields lands last in the QDClock object,
    // right after a comma, so it must hold at least one field and no trailing comma. The
    // "@Root/..." references spell out full paths, so renaming or moving an object here means
    // changing them and the paths used by the tests.
    return R"(
  { "name": "Pages", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "children": [
    { "name": "Chill", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "QDPageChill", "id": "chill",
        "resourceItemFolder": ")" +
           itemFolder + R"(", "fridge": "@Root/Pages/Chill/Fridge",
        "fingerTutor": "@Root/Tutor", "instructions": "@Root/Banner" }],
      "children": [
      { "name": "Fridge", "rect": { "anchor": [0, 0], "anchoredPosition": [400, 300],
          "sizeDelta": [200, 260] },
        "components": [{ "type": "Image" }, { "type": "QDFridge",
          "imgDoorOpen": "@Root/Pages/Chill/Fridge/DoorOpen",
          "imgDoorClose": "@Root/Pages/Chill/Fridge/DoorClose",
          "cgTray": "@Root/Pages/Chill/Fridge/Tray",
          "imgTrayItem": "@Root/Pages/Chill/Fridge/Tray/Item",
          "clock": "@Root/Pages/Chill/Clock", "sfxCloseDoorId": "door" }],
        "children": [
        { "name": "Tray", "rect": { "anchoredPosition": [0, -60], "sizeDelta": [160, 30] },
          "components": [{ "type": "CanvasGroup" }, { "type": "Image" }],
          "children": [{ "name": "Item", "rect": { "anchoredPosition": [0, 40], "sizeDelta": [30, 30] },
            "components": [{ "type": "Image", "sprite": "sprites/ui/hand" }] }] },
        { "name": "DoorOpen", "rect": { "anchoredPosition": [135, 0], "sizeDelta": [70, 260] },
          "components": [{ "type": "Image" }] },
        { "name": "DoorClose", "rect": { "sizeDelta": [200, 260] },
          "components": [{ "type": "Image", "color": "#ffffff00" }] } ] },
      { "name": "Clock", "rect": { "anchor": [0, 0], "anchoredPosition": [800, 450],
          "sizeDelta": [100, 100] },
        "components": [{ "type": "Image" }, { "type": "QDClock",
          "imgHandShort": "@Root/Pages/Chill/Clock/Short", "imgHandLong": "@Root/Pages/Chill/Clock/Long",
          "sfxTickId": "tick", "sfxDoneId": "clock_done", )" +
           clockFields + R"( }],
        "children": [
        { "name": "Short", "rect": { "pivot": [0.5, 0], "sizeDelta": [10, 30] },
          "components": [{ "type": "Image", "raycastTarget": false }] },
        { "name": "Long", "rect": { "pivot": [0.5, 0], "sizeDelta": [10, 45] },
          "components": [{ "type": "Image", "raycastTarget": false }] } ] } ] },
    { "name": "Next", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "rolling" }] } ] },
  { "name": "Banner", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 600] },
    "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text",
      "models": [{ "id": "refrigerate_dough", "txt": "CHILL IT", "sfx": "vo_refrigerate_dough" }] }],
    "children": [{ "name": "Text", "rect": { "sizeDelta": [400, 60] },
                   "components": [{ "type": "Text", "raycastTarget": false }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false, "rect": { "sizeDelta": [80, 80] },
      "components": [{ "type": "Image", "color": "#ffffff00", "raycastTarget": false }] }] })";
}

// A count of 2 gives three sweeps, so the clock runs 3 x 0.5 = 1.5 s and the short hand ends at 3
// x -30 = -90. The timings expected in the tests below rest on these values.
const char* kClock = R"("duration": 0.5, "rotation": -30, "count": 2)";
const Engine::Vec2 kFridge{400, 300};
// The open door's centre is 400 + 135 = 535. The fridge itself is 200 wide and reaches only to x =
// 500, so a tap here lands on the door and beside the fridge's own rectangle.
const Engine::Vec2 kOpenDoor{535, 300};

class ChillPageTest : public testing::Test {
  protected:
    // Derived fixtures pass other clock fields; the rest of the scene and the matcha flavour stay
    // the same.
    explicit ChillPageTest(const std::string& clock = kClock)
        : rig({Pieces("sprites/game/chill/item", clock), R"("defaultFoodId": "matcha")", ""}) {}

    // The handlers are added before the first frame, which shows the first page, so pages begins
    // with "chill". That frame also counts as the first of the tray's slide, which is why some
    // waits below are one frame shorter.
    void SetUp() override {
        ASSERT_TRUE(rig.loaded);
        rig.gc->OnChangePage.Add([this](const std::string& id) { pages.push_back(id); });
        rig.gc->OnEndGame.Add([this] { pages.push_back("end"); });  // asked past the last
        rig.Frames(1);
    }

    // Counts the sounds playing at this moment, not how often one was started. A result of 0 can
    // therefore also mean that the sound has already ended.
    int Playing(const std::string& name) {
        const auto& playing = rig.sfx->CurrentPlaying();
        return int(
            std::count_if(playing.begin(), playing.end(),
                          [&](const Yamble::Audio::YSound* s) { return s->AudioName() == name; }));
    }
    void Tap(Engine::Vec2 at) { rig.Tap(at); }
    Engine::Image& Img(const std::string& path) { return rig.Get<Engine::Image>(path); }
    float Alpha(const std::string& path) { return Img(path).color.a; }
    float TrayAlpha() { return rig.Get<Engine::CanvasGroup>("Root/Pages/Chill/Fridge/Tray").alpha; }
    Engine::Vec2 ItemPos() {
        return Img("Root/Pages/Chill/Fridge/Tray/Item").Rect().anchoredPosition;
    }
    float ShortHand() { return Img("Root/Pages/Chill/Clock/Short").Rect().localEulerAngles.z; }
    float LongHand() { return Img("Root/Pages/Chill/Clock/Long").Rect().localEulerAngles.z; }
    bool HandShown() { return rig.Find("Root/Tutor/Hand").ActiveSelf(); }
    // Frames until the page asks for the next one, at most `limit`.
    int FramesUntilNextPage(int limit) {
        // The list already holds "chill", so a second entry means the page has moved on. The
        // result counts the frames run here, including the one that brought the change; -1 means
        // the limit was reached first.
        for (int i = 1; i <= limit; ++i) {
            rig.Frames(1);
            if (pages.size() > 1) return i;
        }
        return -1;
    }

    FoodRig rig;
    std::vector<std::string> pages;  // ids of the pages shown, in order, and "end"
};

TEST_F(ChillPageTest, TheTrayFadesInAndRisesIntoPlaceThenTheHandPointsAtTheFridge) {
    auto& item = Img("Root/Pages/Chill/Fridge/Tray/Item");
    ASSERT_TRUE(item.sprite);
    EXPECT_EQ(item.sprite->path, "sprites/game/chill/item/matcha");
    EXPECT_EQ(item.Rect().sizeDelta, (Engine::Vec2{100, 55}));  // native, within 100
    EXPECT_EQ(rig.Get<Engine::Text>("Root/Banner/Text").text, "CHILL IT");
    EXPECT_EQ(Playing("vo_refrigerate_dough"), 1);

    // The slide lasts 0.8 s, so 0.2 s is a quarter of it. The alpha grows twice as fast as the
    // slide, giving 0.5 here and 1 at half way. The item starts 20 units below its place at 40 and
    // rises evenly: 15 are left now, 10 at half way.
    rig.Frames(rig.FramesIn(0.2f) - 1);  // a quarter of the way
    EXPECT_NEAR(TrayAlpha(), 0.5f, 0.03f);
    EXPECT_NEAR(ItemPos().y, 40 - 15, 0.5f);
    rig.Frames(rig.FramesIn(0.2f));
    EXPECT_FLOAT_EQ(TrayAlpha(), 1);  // shown half way, the dough still rising
    EXPECT_NEAR(ItemPos().y, 40 - 10, 0.5f);
    EXPECT_FALSE(HandShown());

    // The remaining 0.4 s plus one frame takes the slide past its end, since the hand comes only
    // once the tray is in place.
    rig.Frames(rig.FramesIn(0.4f) + 1);
    EXPECT_EQ(ItemPos(), (Engine::Vec2{0, 40}));
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(rig.Find("Root/Tutor/Hand").rect.Position(), kFridge);
    EXPECT_EQ(pages, (std::vector<std::string>{"chill"}));
}

TEST_F(ChillPageTest, ATapClosesTheDoorWithAPulseThenTheClockSweepsAndThePageMovesOnOnce) {
    rig.Frames(rig.FramesIn(1.0f));  // the tray is in, the hand points
    ASSERT_TRUE(HandShown());
    Tap(kFridge);
    auto& page = rig.Get<QDPageChill>("Root/Pages/Chill");
    EXPECT_TRUE(page.HasClosed());
    EXPECT_EQ(Playing("tap"), 1);
    EXPECT_EQ(Playing("door"), 1);
    // Only a difference from 1 is checked, since the pulse is still under way; the scale has to be
    // back at exactly 1 when the door is closed.
    EXPECT_NE(rig.Find("Root/Pages/Chill/Fridge").rect.localScale.x, 1);  // pulsing

    // The two door pictures cross-fade over 0.8 s, so at 0.4 s each stands at 0.5. The clock must
    // still be silent, because it waits for the door to finish.
    rig.Frames(rig.FramesIn(0.4f) - 1);  // half closed: the release's frame was the first
    EXPECT_NEAR(Alpha("Root/Pages/Chill/Fridge/DoorClose"), 0.5f, 0.03f);
    EXPECT_NEAR(Alpha("Root/Pages/Chill/Fridge/DoorOpen"), 0.5f, 0.03f);
    EXPECT_FALSE(HandShown());  // faded out
    EXPECT_EQ(Playing("tick"), 0);

    rig.Frames(rig.FramesIn(0.4f) + 1);  // a step past 0.8 s
    EXPECT_FLOAT_EQ(Alpha("Root/Pages/Chill/Fridge/DoorClose"), 1);
    EXPECT_FLOAT_EQ(Alpha("Root/Pages/Chill/Fridge/DoorOpen"), 0);
    EXPECT_FLOAT_EQ(rig.Find("Root/Pages/Chill/Fridge").rect.localScale.x, 1);
    EXPECT_EQ(Playing("tick"), 1);  // the clock has begun
    EXPECT_TRUE(rig.Get<QDClock>("Root/Pages/Chill/Clock").IsAnimating());

    // Three sweeps of 0.5 s, then the next page, and only then the done sound.
    const int frames = FramesUntilNextPage(rig.FramesIn(2.0f));
    // Three sweeps of 0.5 s make 1.5 s; three frames of slack absorb the steps lost where one
    // animation hands over to the next.
    EXPECT_NEAR(frames, rig.FramesIn(1.5f), 3);
    EXPECT_EQ(pages, (std::vector<std::string>{"chill", "rolling"}));
    EXPECT_FLOAT_EQ(ShortHand(), -90);
    rig.Frames(1);
    EXPECT_EQ(Playing("clock_done"), 1);
    EXPECT_EQ(Playing("tick"), 1);  // played once, not once per sweep

    Tap(kFridge);  // the page is fading out; a late tap changes nothing
    rig.Frames(rig.FramesIn(3.0f));
    EXPECT_EQ(pages, (std::vector<std::string>{"chill", "rolling"}));
    EXPECT_EQ(Playing("door"), 0);
}

// However the fridge is tapped again, its door closes once and the page moves on once, the
// clock's time after the first tap.
struct TapCase {
    // Used as the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    float firstAt;        // seconds after the page was shown
    float secondAfter;    // seconds after the first tap; negative: no second tap
    Engine::Vec2 second;  // where
};

// ChillPageTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChillTapTest : public ChillPageTest, public testing::WithParamInterface<TapCase> {};

TEST_P(ChillTapTest, TheDoorClosesOnceAndThePageMovesOnOnce) {
    const TapCase& c = GetParam();
    rig.Frames(rig.FramesIn(c.firstAt));
    Tap(kFridge);
    // A tap takes two frames of its own, so elapsed starts at 2 and grows by 2 more for the second
    // tap. Without them the total below would fall short.
    const int tappedAt = 2;
    int elapsed = tappedAt;
    if (c.secondAfter >= 0) {
        rig.Frames(rig.FramesIn(c.secondAfter));
        Tap(c.second);
        elapsed += rig.FramesIn(c.secondAfter) + 2;
        // The first tap's sounds may still be heard when the second one comes. After 0.3 s the
        // door still sounds, so exactly 1 is expected, while the shorter tap sound has ended and
        // must be 0: the second tap starts neither again. After 1.2 s both have ended.
        EXPECT_EQ(Playing("door"), c.secondAfter < 0.45f ? 1 : 0);  // never a second one
        EXPECT_EQ(Playing("tap"), c.secondAfter < 0.09f ? 1 : 0);
    }
    const int frames = FramesUntilNextPage(rig.FramesIn(4.0f));
    ASSERT_GT(frames, 0);
    // Measured from the first tap, the door takes 0.8 s and the clock 1.5 s, 2.3 s in all. A
    // second tap must not move this: one made 0.3 s later leaves about 2 s to wait.
    EXPECT_NEAR(elapsed + frames, rig.FramesIn(0.8f + 1.5f), 3);
    rig.Frames(rig.FramesIn(3.0f));
    EXPECT_EQ(pages, (std::vector<std::string>{"chill", "rolling"}));
    EXPECT_FALSE(rig.Get<QDClock>("Root/Pages/Chill/Clock").IsAnimating());
}

// The slide ends at 0.8 s, so first taps at 0.2 and 0.3 s interrupt it and those at 1.0 s come
// after it. A second tap 1.2 s after the first falls between the door's end at 0.8 s and the
// clock's end at 2.3 s.
INSTANTIATE_TEST_SUITE_P(
    Taps, ChillTapTest,
    testing::Values(TapCase{"Once", 1.0f, -1, kFridge}, TapCase{"DoubleTap", 1.0f, 0.0f, kFridge},
                    TapCase{"AgainWhileTheDoorCloses", 1.0f, 0.3f, kFridge},
                    TapCase{"AgainOnTheOpenDoorWhileTheClockSpins", 1.0f, 1.2f, kOpenDoor},
                    TapCase{"DuringTheTraysSlide", 0.3f, -1, kFridge},
                    TapCase{"TwiceDuringTheTraysSlide", 0.2f, 0.1f, kFridge}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(ChillPageTest, ATapDuringTheTraysSlideStopsTheTrayWhereItIsAndNoHandComes) {
    rig.Frames(rig.FramesIn(0.2f));
    Tap(kFridge);
    // Taken right after the tap and compared a second later, by which time an uninterrupted slide
    // would have finished with alpha 1 and the item at 40. The bounds make sure that the tap
    // really came in mid-slide.
    const float alpha = TrayAlpha();
    const Engine::Vec2 item = ItemPos();
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 1);
    EXPECT_LT(item.y, 40);
    rig.Frames(rig.FramesIn(1.0f));
    EXPECT_FLOAT_EQ(TrayAlpha(), alpha);
    EXPECT_EQ(ItemPos(), item);
    EXPECT_FLOAT_EQ(Alpha("Root/Pages/Chill/Fridge/DoorClose"), 1);
    EXPECT_FALSE(HandShown());
}

// The clock on its own: count + 1 sweeps, each turning the long hand once from 0, and the
// short hand landing on rotation x sweeps.
struct ClockCase {
    // Sweeps beyond the first: 0 still gives one sweep.
    int count;
    float duration;
    float rotation;
};

class ClockTest : public ChillPageTest, public testing::WithParamInterface<ClockCase> {
  protected:
    // GetParam is static, so it can be used here before the parameter interface base is built.
    // std::to_string writes plain decimals such as -30.000000, which are valid JSON numbers.
    ClockTest()
        : ChillPageTest(R"("duration": )" + std::to_string(GetParam().duration) +
                        R"(, "rotation": )" + std::to_string(GetParam().rotation) +
                        R"(, "count": )" + std::to_string(GetParam().count)) {}
};

TEST_P(ClockTest, SweepsCountPlusOneTimesAndEndsAtRotationTimesSweeps) {
    const ClockCase& c = GetParam();
    auto& clock = rig.Get<QDClock>("Root/Pages/Chill/Clock");
    const int sweeps = c.count + 1;
    const int perSweep = rig.FramesIn(c.duration);
    int done = 0;
    // Starts as true, so the check below also fails if the callback never runs. The callback then
    // stores whether the done sound was already playing when it was called.
    bool doneSoundBefore = true;
    clock.Animate([&] {
        ++done;
        doneSoundBefore = Playing("clock_done") > 0;
    });
    // The long hand turns from 0 down to -359, so within a sweep its angle only falls. A rise of
    // more than 180 between two frames marks the restart of a new sweep. The first sweep has no
    // such jump, hence sweeps - 1 turns.
    int turns = 0;  // the long hand back near 0 after a nearly full turn
    float lastLong = 0;
    float lastShort = 0;
    // Multiplying by the sign lets one comparison serve both directions: with -30 the hand goes
    // from 0 to -90, which is checked as 0 rising to 90.
    const float sign = c.rotation < 0 ? -1 : 1;
    // Each sweep may take three frames more than its nominal length. The bound ends the loop even
    // if the callback never comes, and the count of done then fails.
    for (int i = 0; i < sweeps * (perSweep + 3) && !done; ++i) {
        rig.Frames(1);
        if (LongHand() > lastLong + 180) ++turns;
        lastLong = LongHand();
        EXPECT_GE(sign * ShortHand(), sign * lastShort) << "the short hand went back, frame " << i;
        lastShort = ShortHand();
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(doneSoundBefore);
    EXPECT_EQ(turns, sweeps - 1);  // each new sweep restarts the long hand from 0
    EXPECT_FLOAT_EQ(LongHand(), -359);
    // The angle is expected unwrapped: four sweeps of -90 must read -360, not 0.
    EXPECT_FLOAT_EQ(ShortHand(), c.rotation * float(sweeps));
    rig.Frames(1);
    EXPECT_EQ(Playing("clock_done"), 1);
    // Two seconds are longer than the whole run in any of the cases, at most 1.5 s, so a clock
    // that started over would have called back a second time by now.
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(ShortHand(), c.rotation * float(sweeps));
}

// The cases cover three sweeps, a single one with count 0, and four short ones that take the short
// hand through a full circle.
INSTANTIATE_TEST_SUITE_P(Sweeps, ClockTest,
                         testing::Values(ClockCase{2, 0.5f, -30}, ClockCase{0, 0.5f, -30},
                                         ClockCase{3, 0.25f, -90}));

// The tray's dough is looked up by the flavour id as stored and fitted within 100 units; a
// flavour without its picture keeps the designer's.
struct ItemCase {
    const char* folder;
    // Becomes the game's defaultFoodId, and with it the name of the picture looked up in folder.
    const char* food;
    const char* sprite;
    Engine::Vec2 size;
};

// Stands apart from ChillPageTest because that fixture fixes both the folder and the flavour,
// while each case here builds its own rig from them.
class TrayItemTest : public testing::TestWithParam<ItemCase> {};

TEST_P(TrayItemTest, ShowsTheFlavoursPictureFittedOrKeepsTheDesignersOne) {
    const ItemCase& c = GetParam();
    FoodRig rig(
        {Pieces(c.folder, kClock), std::string(R"("defaultFoodId": ")") + c.food + "\"", ""});
    ASSERT_TRUE(rig.loaded);
    rig.Frames(1);
    auto& item = rig.Get<Engine::Image>("Root/Pages/Chill/Fridge/Tray/Item");
    ASSERT_TRUE(item.sprite);
    EXPECT_EQ(item.sprite->path, c.sprite);
    EXPECT_NEAR(item.Rect().sizeDelta.x, c.size.x, 0.01f);
    EXPECT_NEAR(item.Rect().sizeDelta.y, c.size.y, 0.01f);
    EXPECT_EQ(rig.CountErrors("cannot find sprite"), 0);  // a missing one is not asserted
}

// The second picture shows the fitting: its proportions of 360 to 140 are kept, so a width of 100
// gives a height of about 38.9. "Vanilla" differs from the stored id in its capital letter, and
// the last case has an empty id; both keep the hand picture at its designed 30 by 30, without any
// fitting.
INSTANTIATE_TEST_SUITE_P(
    Flavours, TrayItemTest,
    testing::Values(ItemCase{"sprites/game/chill/item",
                             "vanilla",
                             "sprites/game/chill/item/vanilla",
                             {100, 55}},
                    ItemCase{"sprites/game/pan/dough",
                             "caramel",
                             "sprites/game/pan/dough/caramel",
                             {100, 100 * 140 / 360.0f}},
                    ItemCase{"sprites/game/chill/item", "Vanilla", "sprites/ui/hand", {30, 30}},
                    ItemCase{"sprites/game/chill/item", "", "sprites/ui/hand", {30, 30}}));

}  // namespace
