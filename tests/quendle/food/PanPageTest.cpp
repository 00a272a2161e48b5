// The panning page: the dough, let go anywhere, glides once to its place on the pan; a
// particle and a sound reward the landing and the game moves on once, after the page's delay.
// The dough is dragged through the real pointer dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quendle/food/QDDoughPan.h"
#include "quendle/food/QDPageDoughToPan.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"

using namespace FoodTesting;
using Engine::PointerInput;
using Quendle::Food::QDDoughPan;
using Quendle::Food::QDPageDoughToPan;

namespace {

// The dough waits at (250, 250); its place on the pan is at (750, 300).
std::string Pieces(const std::string& folder) {
    return R"(
  { "name": "Pages", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "children": [
    { "name": "Pan", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "QDPageDoughToPan", "id": "pan",
        "dough": "@Root/Pages/Pan/Dough", "fingerTutor": "@Root/Tutor",
        "instructions": "@Root/Banner", "sfxDoneId": "ding", "particleDoneId": "sparkle",
        "delayNextPage": 0.5 }],
      "children": [
      { "name": "Tray", "rect": { "anchor": [0, 0], "anchoredPosition": [750, 300],
          "sizeDelta": [300, 160] }, "components": [{ "type": "Image" }],
        "children": [{ "name": "Place", "rect": { "sizeDelta": [10, 10] } }] },
      { "name": "Dough", "rect": { "anchor": [0, 0], "anchoredPosition": [250, 250],
          "sizeDelta": [180, 70] },
        "components": [{ "type": "Image" }, { "type": "QDDoughPan", "id": "dough",
          "rectTarget": "@Root/Pages/Pan/Tray/Place", "resourceFolder": ")" +
           folder + R"(" }] } ] },
    { "name": "Next", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "fry" }] } ] },
  { "name": "Banner", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 600] },
    "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text",
      "models": [{ "id": "put_dough_on_pan", "txt": "ON THE PAN", "sfx": "vo_put_dough_on_pan" }] }],
    "children": [{ "name": "Text", "rect": { "sizeDelta": [400, 60] },
                   "components": [{ "type": "Text", "raycastTarget": false }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false, "rect": { "sizeDelta": [80, 80] },
      "components": [{ "type": "Image", "color": "#ffffff00", "raycastTarget": false }] }] })";
}

const Engine::Vec2 kDough{250, 250};
const Engine::Vec2 kPlace{750, 300};

class PanPageTest : public testing::Test {
  protected:
    PanPageTest() : rig({Pieces("sprites/game/pan/dough"), R"("defaultFoodId": "caramel")", ""}) {}

    void SetUp() override {
        ASSERT_TRUE(rig.loaded);
        rig.gc->OnChangePage.Add([this](const std::string& id) { pages.push_back(id); });
        rig.gc->OnEndGame.Add([this] { pages.push_back("end"); });  // asked past the last
        rig.Frames(1);
        Dough().OnDone.Add([this] { ++landings; });
    }

    QDDoughPan& Dough() { return rig.Get<QDDoughPan>("Root/Pages/Pan/Dough"); }
    Engine::Vec2 DoughPos() { return Dough().Rect().Position(); }
    bool Playing(const std::string& name) { return rig.sfx->IsSoundPlaying(name); }
    // Frames until the dough has landed, at most `limit`.
    int FramesUntilLanded(int limit) {
        for (int i = 1; i <= limit; ++i) {
            rig.Frames(1);
            if (landings > 0) return i;
        }
        return -1;
    }

    FoodRig rig;
    std::vector<std::string> pages;  // ids of the pages shown, in order, and "end"
    int landings = 0;
};

TEST_F(PanPageTest, OnShowTheBannerAsksAndTheHandShowsTheWayFromTheDoughToThePan) {
    EXPECT_EQ(rig.Get<Engine::Text>("Root/Banner/Text").text, "ON THE PAN");
    EXPECT_TRUE(Playing("vo_put_dough_on_pan"));
    auto& hand = rig.Find("Root/Tutor/Hand");
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_LT(Engine::Vec2::Distance(hand.rect.Position(), kDough), 20);
    rig.Frames(rig.FramesIn(1.0f) + 1);
    EXPECT_EQ(hand.rect.Position(), kPlace);
    rig.Frames(rig.FramesIn(0.3f));
    EXPECT_FALSE(hand.ActiveSelf());  // faded out
    auto& img = rig.Get<Engine::Image>("Root/Pages/Pan/Dough");
    ASSERT_TRUE(img.sprite);
    EXPECT_EQ(img.sprite->path, "sprites/game/pan/dough/caramel");
}

// Let go anywhere, after a drag or a plain tap, the dough stops following the finger and
// glides to its place in 0.5 s.
struct ReleaseCase {
    const char* name;
    Engine::Vec2 to;  // where the finger lets go
    int moves;        // 0: a tap without moving
};

class PanReleaseTest : public PanPageTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(PanReleaseTest, TheDoughGlidesOnceToItsPlaceAndThePageMovesOnOnceAfterItsDelay) {
    const ReleaseCase& c = GetParam();
    rig.Drag(kDough, c.to, c.moves);
    EXPECT_TRUE(Dough().Disabled);
    EXPECT_TRUE(Dough().IsMoving());
    const int glide = FramesUntilLanded(rig.FramesIn(1.0f));
    EXPECT_NEAR(glide, rig.FramesIn(0.5f), 2);
    EXPECT_EQ(DoughPos(), kPlace);
    EXPECT_TRUE(Playing("ding"));
    EXPECT_EQ(rig.ActiveParticles("Sparkle"), 1);

    // The delay counts from the landing.
    rig.Frames(rig.FramesIn(0.5f) - 2);
    EXPECT_EQ(pages, (std::vector<std::string>{"pan"}));
    rig.Frames(4);
    EXPECT_EQ(pages, (std::vector<std::string>{"pan", "fry"}));
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(pages, (std::vector<std::string>{"pan", "fry"}));
    EXPECT_EQ(landings, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, PanReleaseTest,
    testing::Values(ReleaseCase{"OverThePan", kPlace + Engine::Vec2{40, -20}, 12},
                    ReleaseCase{"FarFromThePan", {100, 500}, 12},
                    ReleaseCase{"ATapWithoutMoving", kDough, 0}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

// After the release the dough no longer answers the finger: a second drag, while it glides
// or once it has landed, neither moves it nor lands it again.
struct SecondCase {
    const char* name;
    float after;  // seconds after the first release
};

class PanSecondDragTest : public PanPageTest, public testing::WithParamInterface<SecondCase> {};

TEST_P(PanSecondDragTest, DoesNothing) {
    rig.Drag(kDough, {300, 450}, 8);
    rig.Frames(rig.FramesIn(GetParam().after));
    const Engine::Vec2 from = DoughPos();
    rig.Send(PointerInput::Kind::Down, from);
    rig.Send(PointerInput::Kind::Move, from + Engine::Vec2{-200, -100});
    rig.Send(PointerInput::Kind::Move, {100, 100});
    EXPECT_GT(Engine::Vec2::Distance(DoughPos(), {100, 100}), 100);  // not under the finger
    rig.Send(PointerInput::Kind::Up, {100, 100});
    rig.Frames(rig.FramesIn(3.0f));
    EXPECT_EQ(DoughPos(), kPlace);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(pages, (std::vector<std::string>{"pan", "fry"}));
}

INSTANTIATE_TEST_SUITE_P(Drags, PanSecondDragTest,
                         testing::Values(SecondCase{"WhileItGlides", 0.2f},
                                         SecondCase{"OnceItHasLanded", 0.7f},
                                         SecondCase{"OnTheNextPage", 1.6f}),
                         [](const testing::TestParamInfo<SecondCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PanDoughTest, TheFlavourIdIsUsedAsStoredAndAMissingPictureLeavesTheImageBlank) {
    FoodRig rig({Pieces("sprites/game/pan/dough"), R"("defaultFoodId": "Caramel")", ""});
    ASSERT_TRUE(rig.loaded);
    rig.Frames(1);
    EXPECT_FALSE(rig.Get<Engine::Image>("Root/Pages/Pan/Dough").sprite);
    rig.Drag(kDough, kPlace, 6);  // play goes on
    rig.Frames(rig.FramesIn(2.0f));
    EXPECT_EQ(rig.gc->CurPageIndex(), 1);
}

}  // namespace
