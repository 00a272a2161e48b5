/*
 * Tests the helpers that change an Image's colour, size and placement, next to the matching Text
 * helpers where the two differ. The fixture builds a headless run, a root object and a child image
 * showing a 64 by 32 sprite, and each test then works on that image. Sizes are read back through
 * UIRectExt, and positions through the rect itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/TextExt.h"
#include "yamble/extensions/UIRectExt.h"

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;
using Engine::Vec2;
using Yamble::Core::ImageExtensions;
using Yamble::Core::TextExt;
using Yamble::Core::UIRectExt;

class ImageExtensionsTest : public testing::Test {
  protected:
    // The body runs after the members below are initialised, so image already exists here. The 2:1
    // sprite makes a mix-up of width and height visible in the sizing test.
    ImageExtensionsTest() {
        auto pixels = std::make_shared<Engine::Sprite>();
        pixels->width = 64;
        pixels->height = 32;
        sprite = pixels;
        image.sprite = sprite;
    }

    // Declaration order matters: root comes out of the run's active scene and image out of root,
    // so run must be built first and, being destroyed last, outlives both references.
    Testing::HeadlessRun run;
    SceneObject& root = run.rt.scenes.Active().CreateRoot("Root");
    Image& image = root.CreateChild("Image").AddComponent<Image>();
    Engine::SpritePtr sprite;
};

TEST_F(ImageExtensionsTest, ImageAlphaIsClampedButTextAlphaIsNot) {
    struct Case {
        float start, write, image, text;
    };
    const std::vector<Case> cases = {
        {1, 1.5f, 1, 1.5f}, {1, -0.2f, 0, -0.2f}, {1, 0.3f, 0.3f, 0.3f}};
    Engine::Text& text = root.CreateChild("Label").AddComponent<Engine::Text>();
    for (const Case& c : cases) {
        // The setter's result is passed straight to the getter, so this also checks that SetAlpha
        // hands back the component it changed.
        EXPECT_FLOAT_EQ(ImageExtensions::Alpha(ImageExtensions::SetAlpha(image, c.write)), c.image)
            << c.write;
        EXPECT_FLOAT_EQ(TextExt::Alpha(TextExt::SetAlpha(text, c.write)), c.text) << c.write;
    }
    // Adding clamps too: 0.8 + 0.5 = 1.3 ends at 1, and from there 1 - 1.5 = -0.5 ends at 0. The
    // second step relies on the first having stored 1.
    ImageExtensions::SetAlpha(image, 0.8f);
    EXPECT_FLOAT_EQ(ImageExtensions::AddAlpha(image, 0.5f).color.a, 1);
    EXPECT_FLOAT_EQ(ImageExtensions::AddAlpha(image, -1.5f).color.a, 0);

    // Two floats replace only r and g. The image's alpha starts at 0.5 so that a reset to opaque
    // would be noticed.
    const float two[] = {0.2f, 0.4f};
    image.color = {1, 1, 1, 0.5f};
    EXPECT_EQ(ImageExtensions::SetColor(image, two).color, (Color{0.2f, 0.4f, 1, 0.5f}));
    text.color = {1, 1, 1, 1};
    EXPECT_EQ(TextExt::SetColor(text, two).color, (Color{0.2f, 0.4f, 1, 1}));
}

TEST_F(ImageExtensionsTest, SpriteSizingStartsFromTheNativeSize) {
    struct Case {
        const char* name;
        void (*op)(Image&);
        Vec2 size;
    };
    // SetMaxSize scales by the longer side: 64 to 16 is a factor of 0.25, giving 16 by 8. A limit
    // of 100 is above 64, and the sprite is not enlarged to meet it.
    const std::vector<Case> cases = {
        {"native x 0.5",
         [](Image& i) { ImageExtensions::SetNativeSizeWithMul(i, 0.5f); },
         {32, 16}},
        {"native x 2", [](Image& i) { ImageExtensions::SetNativeSizeWithMul(i, 2); }, {128, 64}},
        {"max 16", [](Image& i) { ImageExtensions::SetMaxSize(i, 16); }, {16, 8}},
        {"max 100 keeps native", [](Image& i) { ImageExtensions::SetMaxSize(i, 100); }, {64, 32}},
    };
    for (const Case& c : cases) {
        // Starts every case from an unrelated size, so a helper that scaled the current size
        // instead of the sprite's would give 250 by 250 for the first case.
        UIRectExt::SetSize(image.Rect(), 500, 500);
        c.op(image);
        EXPECT_EQ(UIRectExt::Size(image.Rect()), c.size) << c.name;
    }
}

TEST_F(ImageExtensionsTest, NormalizeResetsAlphaRotationAndScale) {
    image.color.a = 0.2f;
    image.Rect().localEulerAngles = {10, 20, 30};
    image.Rect().localScale = {3, 3, 3};
    ImageExtensions::Normalize(image);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_EQ(image.Rect().localEulerAngles, (Engine::Vec3{0, 0, 0}));
    // The expected z scale is 0, not 1, so the result differs from the usual unit scale.
    EXPECT_EQ(image.Rect().localScale, (Engine::Vec3{1, 1, 0}));
}

TEST_F(ImageExtensionsTest, SetParentKeepsTheWorldPosition) {
    SceneObject& other = run.rt.scenes.Active().CreateRoot("Other");
    // The new parent is both moved and scaled, so keeping the old local position would put the
    // image somewhere else in the world.
    other.rect.anchoredPosition = {-200, 80};
    other.rect.localScale = {2, 2, 1};
    ImageExtensions::SetPos(image, 15, 25);
    // Must be read before the move, since it is the reference for the comparison afterwards.
    const Vec2 world = image.Rect().Position();
    ImageExtensions::SetParent(image, other.rect);
    EXPECT_EQ(image.Object().Parent(), &other);
    EXPECT_NEAR(image.Rect().Position().x, world.x, 1e-3f);
    EXPECT_NEAR(image.Rect().Position().y, world.y, 1e-3f);
}
