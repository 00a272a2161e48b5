// Canvas scaling, the main camera and native sizes.
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using Engine::CanvasScaler;
using Engine::ScreenMatchMode;
using Engine::Vec2;

// Checks the scale factor against a reference of 1136 x 640 as plain numbers, then applies it to a
// root object and measures the corners. The other tests cover the lookup of the main camera and
// the sizing of an image to its sprite. Those that need a scene create a HeadlessRun first and
// build their objects in its active scene.
struct ScaleCase {
    const char* name;
    Vec2 screen;
    ScreenMatchMode mode;
    float match;
    float expected;
};
// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// case.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleFactorTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFactorTest, MatchesTheReferenceResolution) {
    CanvasScaler scaler;  // reference 1136 x 640
    scaler.screenMatchMode = GetParam().mode;
    scaler.matchWidthOrHeight = GetParam().match;
    EXPECT_NEAR(scaler.ScaleFactor(GetParam().screen), GetParam().expected, 1e-4f);
}

constexpr auto kMatch = ScreenMatchMode::MatchWidthOrHeight;
// For a 1136 x 1280 screen the width ratio is 1 and the height ratio 2. Match 0 gives 1, match 1
// gives 2, and 0.5 gives the square root of 2, where a linear blend would give 1.5. At 2272 x 1280
// both ratios are 2, so the match has no effect.
INSTANTIATE_TEST_SUITE_P(
    Canvas, ScaleFactorTest,
    testing::Values(ScaleCase{"SameAspectAnyMode", {2272, 1280}, kMatch, 0.3f, 2},
                    ScaleCase{"MatchWidth", {1136, 1280}, kMatch, 0, 1},
                    ScaleCase{"MatchHeight", {1136, 1280}, kMatch, 1, 2},
                    ScaleCase{"HalfwayBlendsInLogSpace", {1136, 1280}, kMatch, 0.5f, 1.41421f},
                    ScaleCase{"ExpandTakesTheSmaller", {1136, 1280}, ScreenMatchMode::Expand, 0, 1},
                    ScaleCase{"ShrinkTakesTheLarger", {1136, 1280}, ScreenMatchMode::Shrink, 0, 2},
                    ScaleCase{"EmptyScreenKeepsOne", {0, 0}, kMatch, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaler, ApplyMakesTheRootCoverTheScreen) {
    Testing::HeadlessRun run;
    Engine::SceneObject& root = run.rt.scenes.Active().CreateRoot("Canvas");
    CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = 0.5f;
    // The ratios are about 1.127 and 1.5, so the halfway scale is about 1.3 and the root must be
    // about 984.6 x 738.4 units to cover this screen.
    const Vec2 screen{1280, 960};
    scaler.Apply(screen);

    Vec2 corners[4];
    root.rect.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, screen.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, screen.y, 1e-3f);
    EXPECT_NEAR(root.rect.Size().x * scaler.ScaleFactor(screen), screen.x, 1e-3f);
}

TEST(Camera, MainIsTheFirstCameraOfTheActiveScene) {
    Testing::HeadlessRun run;
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::Scene& scene = run.rt.scenes.Active();
    scene.CreateRoot("Stage");
    // Two levels down, yet it must win over the camera placed directly on a later root: tree order
    // counts, not depth.
    auto& first = scene.CreateRoot("Cameras").CreateChild("Main").AddComponent<Engine::Camera>();
    scene.CreateRoot("Other").AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(), &first);
}

TEST(Image, SetNativeSizeSizesTheRectToTheSprite) {
    Testing::HeadlessRun run;
    Engine::SceneObject& parent = run.rt.scenes.Active().CreateRoot("Parent");
    parent.rect.sizeDelta = {200, 200};
    Engine::SceneObject& child = parent.CreateChild("Child");
    // The anchors tie the child's width to its parent's 200, so the check is on the resulting
    // size: 30 in all, not 30 on top of the stretch.
    child.rect.anchorMin = {0, 0.5f};
    child.rect.anchorMax = {1, 0.5f};  // stretched across
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->width = 30;
    sprite->height = 20;
    auto& image = child.AddComponent<Engine::Image>();
    image.sprite = sprite;
    image.SetNativeSize();
    EXPECT_EQ(child.rect.Size(), (Vec2{30, 20}));

    image.sprite = nullptr;
    image.SetNativeSize();  // nothing to size by
    EXPECT_EQ(child.rect.Size(), (Vec2{30, 20}));
}

}  // namespace
