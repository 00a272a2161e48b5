/*
 * Checks what the animators write to real scene objects, read back, and restore. The usual order
 * is to build the object, call InitAnimator, which captures the starting values, then write
 * through OnLerp or Play and Animate, and finally Stop, which puts the captured values back. A
 * value that Stop has to restore must therefore be set before InitAnimator. The image swap
 * animator is the exception here: its test calls Play without any set-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "yamble/anim/YAnimController.h"
#include "yamble/anim/YAnimatorCG.h"
#include "yamble/anim/YAnimatorImage.h"
#include "yamble/anim/YAnimatorImageSwap.h"
#include "yamble/anim/animators/AnimBuild.h"

using namespace AnimBuild;
using Engine::Vec2;
using Engine::Vec3;

namespace {

Engine::SpritePtr MakeSprite(int w, int h) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->width = w;
    sprite->height = h;
    return sprite;
}

TEST(YAnimatorRT, WritesAndReadsTheRectThroughTheUiConversions) {
    struct Case {
        FrameType type;
        Vec2 write;
        Vec2 pos;
        Vec3 scale;
        Vec3 rotation;
        Vec2 read;
    };
    // Columns are the value written, the resulting position, scale and rotation, and the value
    // read back. A scale write puts 0 in z. Rotation uses x alone, so the 9 is dropped, and it
    // reads back as a signed angle: 270 - 360 = -90.
    const Case cases[] = {
        {FrameType::Position, {3, 4}, {3, 4}, {1, 1, 1}, {}, {3, 4}},
        {FrameType::Scale, {2, 3}, {}, {2, 3, 0}, {}, {2, 3}},
        {FrameType::Rotation, {270, 9}, {}, {1, 1, 1}, {0, 0, 270}, {-90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Engine::SceneObject box("Box");
        // Tilted on x and y so that the rotation case can show both being zeroed by the write,
        // which leaves {0, 0, 270}.
        box.rect.localEulerAngles = {10, 20, 0};
        auto& controller = box.AddComponent<YAnimController>();
        auto& animator = box.AddComponent<YAnimatorRT>();
        animator.InitAnimator(controller);
        // The other cases don't write rotation, so the tilt is cleared here to match their
        // expected zero angles.
        if (c.type != FrameType::Rotation) box.rect.localEulerAngles = {};
        animator.OnLerp(c.type, c.write);
        EXPECT_EQ(box.rect.anchoredPosition, c.pos);
        EXPECT_EQ(box.rect.localScale, c.scale);
        EXPECT_EQ(box.rect.localEulerAngles, c.rotation);
        EXPECT_EQ(animator.GetCurrentValue(c.type), c.read);
    }
}

TEST(YAnimatorRT, AnimatesTheOtherTargetWhenOneIsSet) {
    Engine::SceneObject root("Root");
    Engine::SceneObject& other = root.CreateChild("Other");
    auto& controller = root.AddComponent<YAnimController>();
    auto& animator = root.AddComponent<YAnimatorRT>();
    // Has to precede InitAnimator, after which writes go to the child and leave the animator's own
    // object where it was.
    animator.otherTarget.Reset(&other);
    animator.InitAnimator(controller);
    animator.OnLerp(FrameType::Position, {7, 8});
    EXPECT_EQ(other.rect.anchoredPosition, (Vec2{7, 8}));
    EXPECT_EQ(root.rect.anchoredPosition, (Vec2{0, 0}));
}

class ImageAnimatorTest : public testing::Test {
  protected:
    // The body runs after every member initializer, so the sprites declared last are ready here.
    // The original sprite and the alpha of 0.8 are set before InitAnimator because Stop is
    // expected to bring them back.
    ImageAnimatorTest() {
        image.sprite = original;
        image.color.a = 0.8f;
        auto source = std::make_shared<YAnimSpriteSource>();
        source->sources = {{sprites[0], {10, 20}}, {sprites[1], {30, 40}}};
        animator.spriteSource = source;
        animator.InitAnimator(controller);
    }

    Engine::SceneObject box{"Box"};
    Engine::Image& image = box.AddComponent<Engine::Image>();
    YAnimController& controller = box.AddComponent<YAnimController>();
    YAnimatorImage& animator = box.AddComponent<YAnimatorImage>();
    Engine::SpritePtr original = MakeSprite(1, 1);
    Engine::SpritePtr sprites[2] = {MakeSprite(2, 2), MakeSprite(3, 3)};
};

TEST_F(ImageAnimatorTest, SpriteIndexPicksFromTheSourceAndIgnoresOtherIndices) {
    struct Case {
        float x;
        std::optional<int> picked;  // none: nothing changes
    };
    // The fraction is cut off, so 1.7 picks 1 and 0.99 picks 0. Plain truncation would also turn
    // -0.5 into 0, yet a negative value must pick nothing. With two sources, 2 is already out of
    // range.
    const Case cases[] = {
        {0, 0}, {1.7f, 1}, {0.99f, 0}, {-0.5f, std::nullopt}, {2, std::nullopt}, {7, std::nullopt}};
    const Vec2 sizes[] = {{10, 20}, {30, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Sprite and size are reset for each case, otherwise an ignored index would still show the
        // previous pick.
        image.sprite = original;
        box.rect.sizeDelta = {100, 100};
        animator.OnLerp(FrameType::Sprite, {c.x, 0});
        EXPECT_EQ(image.sprite, c.picked ? sprites[*c.picked] : original);
        EXPECT_EQ(box.rect.sizeDelta, (c.picked ? sizes[*c.picked] : Vec2{100, 100}));
    }
    EXPECT_EQ(animator.GetCurrentValue(FrameType::Sprite), (Vec2{0, 0}));  // no reader
}

TEST_F(ImageAnimatorTest, AlphaIsClampedAndReadOnBothAxes) {
    // Only x carries the alpha, limited to 0..1, so 1.5 becomes 1 and -1 becomes 0. Reading
    // repeats it on both axes.
    const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {1.5f, 1}, {-1, 0}};
    for (auto [written, alpha] : cases) {
        animator.OnLerp(FrameType::Alpha, {written, 0});
        EXPECT_FLOAT_EQ(image.color.a, alpha);
        EXPECT_EQ(animator.GetCurrentValue(FrameType::Alpha), (Vec2{alpha, alpha}));
    }
}

TEST_F(ImageAnimatorTest, StopRestoresWhatWasCapturedWhenSetUp) {
    // One step for each frame type, so that Stop has something to undo for all five.
    animator.animations = {Animation({
        Step(Clip(FrameType::Position, {Frame({40, 50}, 1)})),
        Step(Clip(FrameType::Scale, {Frame({2, 2}, 1)})),
        Step(Clip(FrameType::Rotation, {Frame({45}, 1)})),
        Step(Clip(FrameType::Sprite, {Frame({1}, 0)})),
        Step(Clip(FrameType::Alpha, {Frame({0.1f}, 1)})),
    })};
    animator.Play();
    // 2.5 s in total. Three one-second steps stand before the sprite step, yet its sprite is
    // showing by then, so the steps don't run strictly one after another.
    for (int i = 0; i < 5; ++i) animator.Animate(0.5f);
    ASSERT_EQ(image.sprite, sprites[1]);
    ASSERT_EQ(box.rect.anchoredPosition, (Vec2{40, 50}));

    animator.Stop();
    EXPECT_EQ(image.sprite, original);
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{0, 0}));
    // The sprite step had resized the rect to its source's 30 x 40.
    EXPECT_EQ(box.rect.sizeDelta, (Vec2{100, 100}));
    // Compares x and y only, as a scale write also changes z.
    EXPECT_EQ(box.rect.localScale.xy(), (Vec2{1, 1}));
    EXPECT_EQ(box.rect.localEulerAngles.z, 0);
    EXPECT_FALSE(animator.Animate(0.5f));  // nothing left to play
}

TEST(YAnimatorCG, DrivesTheGroupAlphaAndRestoresIt) {
    Engine::SceneObject panel("Panel");
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.5f;
    auto& controller = panel.AddComponent<YAnimController>();
    auto& animator = panel.AddComponent<YAnimatorCG>();
    animator.InitAnimator(controller);
    EXPECT_EQ(animator.GetCurrentValue(FrameType::Alpha), (Vec2{0.5f, 0.5f}));
    // The 9 on the second axis has no effect, since alpha is taken from x.
    animator.OnLerp(FrameType::Alpha, {0.25f, 9});
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    animator.OnLerp(FrameType::Position, {3, 3});  // a group has no position
    EXPECT_EQ(panel.rect.anchoredPosition, (Vec2{0, 0}));
    animator.Stop();
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

// A missing CanvasGroup is tolerated: writes are dropped, reads give zero, and the closing Stop
// has no expectation because it only has to return.
TEST(YAnimatorCG, WithoutAGroupNothingIsAnimated) {
    Engine::SceneObject panel("Panel");
    auto& controller = panel.AddComponent<YAnimController>();
    auto& animator = panel.AddComponent<YAnimatorCG>();
    animator.InitAnimator(controller);
    animator.OnLerp(FrameType::Alpha, {0.25f, 0});
    EXPECT_EQ(animator.GetCurrentValue(FrameType::Alpha), (Vec2{0, 0}));
    animator.Stop();
}

TEST(YAnimatorImageSwap, PlayShowsTheSpriteFittedToMaxSize) {
    struct Case {
        float maxSize;
        Vec2 size;
    };
    // The sprite is 200 x 100; the image starts at 100 x 100.
    const Case cases[] = {{0, {100, 100}}, {50, {50, 25}}, {500, {200, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSize);
        Engine::SceneObject root("Root");
        auto& image = root.CreateChild("Pic").AddComponent<Engine::Image>();
        auto& swap = root.AddComponent<YAnimatorImageSwap>();
        swap.img.Reset(&image);
        swap.sprite = MakeSprite(200, 100);
        swap.maxSize = c.maxSize;
        swap.Play();
        EXPECT_EQ(image.sprite, swap.sprite);
        EXPECT_EQ(image.Rect().sizeDelta, c.size);
        // The swap is complete within Play, so there is nothing to run over time.
        EXPECT_FALSE(swap.Animate(1));
    }
}

}  // namespace
