// The frying page's preview scene played to its end through real input, for vanilla and two
// other flavours, at the reference shape, at 4:3 and at 19.5:9. A picture of each stage can be
// kept (see PreviewRig.h): the fryer off, heating, frying, all fried, on the tray.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreviewRig.h"
#include "engine/ui/Text.h"
#include "quendle/food/QDFryDonut.h"
#include "quendle/food/QDFryingPan.h"

namespace {

using namespace PreviewTesting;

const std::string kPage = "Canvas/Pages/Fry/";
constexpr int kDragFrames = 20;  // a finger's drag, a third of a second

struct PreviewCase {
    const char* flavour;
    Size size;
};

std::string CaseName(const testing::TestParamInfo<PreviewCase>& info) {
    return std::string(info.param.flavour) + "_" + info.param.size.Name();
}

class FryPreviewTest : public testing::TestWithParam<PreviewCase>, public PreviewRig {
  protected:
    FryPreviewTest() : PreviewRig("Fry", GetParam().size, GetParam().flavour) {}

    void SetUp() override {
        ASSERT_TRUE(loaded);
        Frames(1);
        ASSERT_TRUE(gc);
        gc->OnEndGame.Add([this] { ++ends; });  // the preview has no page after this one
    }

    Quendle::Food::QDFryDonut& Donut(int i) {
        return *Find(kPage + "Donuts/Donut" + std::to_string(i + 1))
                    .GetComponent<Quendle::Food::QDFryDonut>();
    }

    int ends = 0;
};

TEST_P(FryPreviewTest, SwitchOnFryTheDonutsAndLiftThemOntoTheRack) {
    const std::string flavour = GetParam().flavour;
    EXPECT_EQ(Sprite(kPage + "Donuts/Donut1"), "sprites/game/fry/raw/" + flavour);
    EXPECT_EQ(Sprite(kPage + "Donuts/Donut1/Final"), "sprites/game/fry/final/" + flavour);
    EXPECT_EQ(Find("Canvas/Bg").GetComponent<Engine::Image>()->sprite->path, "sprites/bg/fry");
    Seconds(1.0f);  // the page has faded in
    Shot("1_off");

    // The switch's tap area takes in the lamp the hand points at.
    const Vec2 button = At(kPage + "Fryer/LampOn");
    EXPECT_LT(Vec2::Distance(Find("Canvas/Tutor/Hand").rect.Position(), button), 1);
    Tap(button);
    Seconds(2.0f);
    Shot("2_heating");
    auto& pan = *Find(kPage + "Fryer").GetComponent<Quendle::Food::QDFryingPan>();
    ASSERT_TRUE(WaitFor([&] { return pan.IsHeated.Value; }, 1.5f));
    EXPECT_EQ(Find(kPage + "Fryer/Display/Degree").GetComponent<Engine::Text>()->text, "350");
    Seconds(1.3f);  // the hand shows the way to the oil

    // Each donut is let go short of the oil: it slides into its own place anyway.
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = At(kPage + "Donuts/Donut" + std::to_string(i + 1));
        Drag(from, from + (At(kPage + "Fryer/Slot" + std::to_string(i + 1)) - from) * 0.7f,
             kDragFrames);
        Seconds(0.4f);
    }
    Seconds(0.3f);
    Shot("3_frying");
    ASSERT_TRUE(WaitFor([&] { return Banner() == "TAKE OUT THE DONUTS"; }, 4.0f));
    Seconds(0.6f);
    Shot("4_all_fried");

    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Drag(At(kPage + "Donuts/Donut" + n), At(kPage + "Rack/Place" + n) + Vec2{-40, 60},
             kDragFrames);
        ASSERT_TRUE(WaitFor([&] { return !Donut(i).IsMoving(); }, 1.0f));
        EXPECT_LT(Vec2::Distance(At(kPage + "Donuts/Donut" + n), At(kPage + "Rack/Place" + n)),
                  0.5f);
    }
    Shot("5_on_tray");
    EXPECT_EQ(ends, 1);
    Seconds(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(NoErrors());
}

std::vector<PreviewCase> Cases() {
    std::vector<PreviewCase> cases;
    for (const char* flavour : {"vanilla", "chocolate", "matcha"})
        for (const Size size : kSizes) cases.push_back({flavour, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fry, FryPreviewTest, testing::ValuesIn(Cases()), CaseName);

TEST(FryPreviewScene, PassesTheSceneCheck) {
    EXPECT_EQ(SceneProblems("Fry"), std::vector<std::string>{});
}

}  // namespace
