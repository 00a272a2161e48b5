// The chilling and panning pages as laid out for the game, with the real sprites, played
// through at the reference shape, 4:3 and 19.5:9 for three flavours. A picture of each stage
// can be kept (see PreviewRig.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreviewRig.h"
#include "engine/ui/Image.h"

namespace {

using namespace PreviewTesting;

// Plays the chilling and panning previews, one PreviewCase for each scene, flavour and screen
// size. PagePreviewTest loads the case's scene, runs a first frame and then counts end-of-game
// calls in `ends`. The page tests send a tap or a drag, check the scene at set times and finish
// with ExpectOneEndWithin. Separate tests run the scene checker on both pages and on a scene
// lacking the pieces that let them end.
struct PreviewCase {
    const char* scene;
    const char* flavour;
    Size size;
};

std::string CaseName(const testing::TestParamInfo<PreviewCase>& info) {
    const PreviewCase& c = info.param;
    return std::string(c.scene) + "_" + c.flavour + "_" + c.size.Name();
}

// gtest sets the parameter before it constructs the fixture, so GetParam() can already feed the
// rig's constructor.
class PagePreviewTest : public testing::TestWithParam<PreviewCase>, public PreviewRig {
  protected:
    PagePreviewTest() : PreviewRig(GetParam().scene, GetParam().size, GetParam().flavour) {}

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the scene
        // and `gc` without checking again.
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(gc);
        Frames(1);
        gc->OnEndGame.Add([this] { ++ends; });
    }

    // The page asks for what follows it once; the preview has no page after it.
    void ExpectOneEndWithin(float seconds) {
        // Stops at the first end, then plays 1.5 s more, so that a second request would raise
        // `ends` to 2 and fail.
        for (int i = 0; i < FramesIn(seconds) && ends == 0; ++i) Frames(1);
        EXPECT_EQ(ends, 1);
        Seconds(1.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(NoErrors());
    }

    int ends = 0;
};

using ChillPreviewTest = PagePreviewTest;
using PanPreviewTest = PagePreviewTest;

TEST_P(ChillPreviewTest, TheTrayComesInATapClosesTheFridgeAndTheClockSpins) {
    const std::string fridge = "Canvas/Pages/Chill/Fridge";
    EXPECT_EQ(Sprite(fridge + "/Tray/Item"),
              std::string("sprites/game/chill/item/") + GetParam().flavour);
    EXPECT_EQ(Sprite("Canvas/Bg"), "sprites/bg/chill");
    Seconds(0.4f);
    Shot("1_tray_coming");
    Seconds(0.8f);
    EXPECT_TRUE(Find("Canvas/Tutor/Hand").ActiveSelf());
    Shot("2_hand_on_fridge");

    Tap(At(fridge));
    Seconds(0.4f);
    Shot("3_door_closing");
    // Together with the 0.4 s above this is 1.7 s after the tap, by when the closed door has to be
    // fully opaque.
    Seconds(0.4f + 0.9f);
    EXPECT_FLOAT_EQ(Find(fridge + "/DoorClose").GetComponent<Engine::Image>()->color.a, 1);
    Shot("4_clock_spinning");
    ExpectOneEndWithin(1.5f);
    // The angle is read as stored, not wrapped: a full turn is -360, while a hand that never moved
    // would read 0.
    EXPECT_FLOAT_EQ(Find("Canvas/Pages/Chill/Clock/HandShort").rect.localEulerAngles.z, -360);
    Shot("5_chilled");
}

TEST_P(PanPreviewTest, TheHandShowsTheWayAndTheDraggedDoughGlidesOntoThePan) {
    const std::string dough = "Canvas/Pages/Pan/Dough";
    EXPECT_EQ(Sprite(dough), std::string("sprites/game/pan/dough/") + GetParam().flavour);
    EXPECT_EQ(Sprite("Canvas/Bg"), "sprites/bg/pan");
    Seconds(0.5f);
    Shot("1_hint");

    // Dragged half way up and over, let go short of the pan.
    const Vec2 from = At(dough);
    // The 120 is meant for a screen 640 high and scales with the height. There, from (200, 100)
    // with the place at (700, 200), the finger lets go at (500, 280): 60% of the way, then 120 up.
    const Vec2 to = from + (At("Canvas/Pages/Pan/Pan/Place") - from) * 0.6f +
                    Vec2{0, 120} * (float(rt.ScreenSize().y) / 640);
    Send(Kind::Down, from);
    // Counts from 1 to 20 so the last move lies exactly on `to`, where the finger is lifted.
    for (int i = 1; i <= 20; ++i) Send(Kind::Move, from + (to - from) * (float(i) / 20));
    Shot("2_dragging");
    Send(Kind::Up, to);
    Seconds(0.25f);
    Shot("3_gliding");
    Seconds(0.35f);
    // 0.25 + 0.35 = 0.6 s after the release the dough must be exactly on its place, not just near
    // it.
    EXPECT_EQ(At(dough), At("Canvas/Pages/Pan/Pan/Place"));
    Shot("4_landed");
    ExpectOneEndWithin(1.2f);
}

std::vector<PreviewCase> Cases(const char* scene) {
    std::vector<PreviewCase> cases;
    for (const char* flavour : {"vanilla", "chocolate", "matcha"})
        for (const Size size : kSizes) cases.push_back({scene, flavour, size});
    return cases;
}

// Both fixture names are aliases of one class, so the scene name in the cases decides which page
// loads; a suite given the other page's cases would look for objects that its scene lacks.
INSTANTIATE_TEST_SUITE_P(Chill, ChillPreviewTest, testing::ValuesIn(Cases("Chill")), CaseName);
INSTANTIATE_TEST_SUITE_P(Pan, PanPreviewTest, testing::ValuesIn(Cases("Pan")), CaseName);

TEST(PagePreviewScenes, PassTheSceneCheck) {
    for (const char* page : {"Chill", "Pan"})
        EXPECT_EQ(SceneProblems(page), std::vector<std::string>{}) << page;
}

// A page whose tap or drag piece is missing could never end: the checker says so.
TEST(PagePreviewScenes, APageWithoutItsFridgeOrDoughIsAProblem) {
    Testing::HeadlessRun run;
    // Both components are present but name no fridge and no dough. The whole list is compared, so
    // an additional message or another order would fail too.
    const std::string pages = R"(
      { "name": "Chill", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageChill" }] },
      { "name": "Pan", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageDoughToPan" }] })";
    const std::string file = "scenes/Game.scene.json";
    EXPECT_EQ(
        Engine::CheckSceneText(file, FoodTesting::GameScene({pages, "", ""}), &run.rt.resources),
        (std::vector<std::string>{
            file + ": Root/Chill: QDPageChill: no fridge: the page could never end",
            file + ": Root/Pan: QDPageDoughToPan: no dough: the page could never end"}));
}

}  // namespace
