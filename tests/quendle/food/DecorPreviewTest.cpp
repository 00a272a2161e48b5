// The decorating page's preview scene played at the screen shapes the game must fit: the
// plate slides in, a glaze, sprinkles, candies, fruits and a face go on the donut, a candy
// dropped off the screen comes back, and the donut is bitten and made whole again. A picture
// of each stage can be kept (see PreviewRig.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "PreviewRig.h"
#include "engine/ui/Image.h"

namespace {

using namespace PreviewTesting;

const std::string kPage = "Canvas/Pages/Decor/";
const std::string kDonut = kPage + "DonutArea/Plate/Donut/";
const std::string kEntries = kPage + "DecorGroup/Chooser/Panel/Content";

class Preview : public PreviewRig {
  public:
    Preview(const std::string& food, int width, int height)
        : PreviewRig("Decor", {width, height}, food) {}

    // Opens a category and picks its entry `idx`; the chooser has faded out afterwards.
    void Pick(const std::string& category, int idx, const std::string& stage = "") {
        Tap(At(kPage + "DecorGroup/Categories/" + category));
        Seconds(0.35f);
        if (!stage.empty()) Shot(stage);
        Tap(Find(kEntries).Child(std::size_t(idx))->rect.Position());
        Seconds(0.4f);
    }
};

TEST(DecorPreview, TheSceneIsClean) {
    EXPECT_EQ(SceneProblems("Decor"), std::vector<std::string>{});
}

struct Case {
    const char* food;
    int width, height;
    int glaze, sprinkles, eyes, mouth;  // the entries picked: a look that suits the flavour
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.food << " " << c.width << "x" << c.height;
}

class DecorPreviewPlay : public testing::TestWithParam<Case> {};

TEST_P(DecorPreviewPlay, DecoratesBitesAndMakesTheDonutWholeAgain) {
    const Case& c = GetParam();
    Preview p(c.food, c.width, c.height);
    ASSERT_TRUE(p.loaded);
    p.Frames(2);
    p.Seconds(0.5f);
    p.Shot("1_plate_coming");
    p.Seconds(0.8f);
    EXPECT_EQ(p.Sprite(kDonut), std::string("sprites/game/decor/donut/") + c.food);
    EXPECT_EQ(p.At(kPage + "DonutArea/Plate"), p.At(kPage + "DonutArea"));
    p.Shot("2_plate_landed");

    const auto item = [](int idx) { return "_" + std::to_string(idx + 1); };
    p.Pick("Glaze", c.glaze, "3_glazes");
    EXPECT_EQ(p.Sprite(kDonut + "Glaze"), "sprites/game/decor/glaze/" + item(c.glaze));
    p.Pick("Sprinkles", c.sprinkles, "4_sprinkles");
    EXPECT_EQ(p.Sprite(kDonut + "Sprinkles"), "sprites/game/decor/sprinkles/" + item(c.sprinkles));
    p.Pick("Candies", 1, "5_candies");
    p.Pick("Candies", 4);
    p.Pick("Fruits", 2, "6_fruits");
    p.Pick("Fruits", 4);
    p.Pick("Unieyes", c.eyes, "7_eyes");
    p.Pick("Unimouth", c.mouth, "8_mouths");
    EXPECT_EQ(p.Sprite(kDonut + "Eyes"), "uni_eyes/" + item(c.eyes));
    EXPECT_EQ(p.Sprite(kDonut + "Mouth"), "uni_mouth/" + item(c.mouth));
    EXPECT_EQ(p.Find(kDonut + "Decor").ChildCount(), 4u);
    p.Seconds(0.6f);
    p.Shot("9_decorated");

    // A candy dragged to the screen's corner and let go there glides back onto the donut.
    const Vec2 candy = p.At(kDonut + "Decor/Decor");
    const Vec2 corner{4, 4};
    p.Drag(candy, corner, 10);
    p.Seconds(0.4f);
    const auto& area = p.Find(kDonut + "Decor").rect;
    const Vec2 back = area.WorldToLocal(p.At(kDonut + "Decor/Decor"));
    EXPECT_LE(back.Length(), area.GetRect().width / 2 + 0.5f);
    EXPECT_GT(back.Length(), area.GetRect().width / 2 - 0.5f);  // at the nearest point

    p.Tap(p.At(kPage + "Eat"));
    p.Seconds(0.4f);
    // Bite mode takes every decorating control off the screen, whatever its shape.
    for (const auto* img :
         p.Find(kPage + "DecorGroup").GetComponentsInChildren<Engine::Image>(true)) {
        Vec2 corners[4];
        img->Rect().GetWorldCorners(corners);
        EXPECT_LT(std::max(corners[1].y, corners[2].y), 0) << img->Object().Path();
    }
    // Three bites into the rim, the way a child eats a donut.
    const Vec2 donut = p.At(kDonut);
    const float rim = p.Find(kDonut).rect.LossyScale().x * 160;
    for (const Vec2 at : {Vec2{0.94f, 0.34f}, Vec2{0.64f, 0.77f}, Vec2{0.98f, -0.17f}}) {
        p.Tap(donut + at * rim);
        p.Seconds(0.3f);
    }
    EXPECT_EQ(p.Find(kDonut + "Bites").ChildCount(), 3u);
    p.Shot("10_bitten");
    p.Seconds(0.6f);
    p.Shot("11_bitten_later");

    p.Tap(p.At(kPage + "Back"));
    p.Seconds(0.5f);
    EXPECT_FALSE(p.Find(kDonut + "Bites").Child(0)->ActiveSelf());
    p.Shot("12_whole_again");
    EXPECT_TRUE(p.NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Shapes, DecorPreviewPlay, testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (Case look : {Case{"vanilla", 0, 0, 0, 0, 1, 1},
                                               Case{"chocolate", 0, 0, 2, 2, 4, 2},
                                               Case{"strawberry", 0, 0, 1, 3, 5, 5}})
                                 for (const Size size : kSizes) {
                                     look.width = size.w;
                                     look.height = size.h;
                                     cases.push_back(look);
                                 }
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.food) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
