// Sprite frames played through the tween engine: which frame shows on which update, where
// it stands, and how big it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "yamble/tween/components/TweenSpriteAnim.h"

namespace {

using Engine::SceneObject;
using Engine::Vec2;
using Yamble::Tween::TweenSpriteAnim;

// arrow is 80 x 100, hand 140 x 170, panel 640 x 420 pixels.
std::string Scene(const std::string& anim) {
    // `anim` is pasted in unquoted after the Image, so it has to be one complete JSON object. Flip
    // starts at (-5, -5), which none of the clip positions used here equals, so a position such as
    // (10, 0) can only have come from a clip.
    return R"({ "format": 1, "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Flip", "rect": { "anchoredPosition": [-5, -5] },
          "components": [ { "type": "Image" }, )" +
           anim + R"( ] },
        { "name": "Other", "components": [ { "type": "Image" } ] }
      ] } ] })";
}

class SpriteAnimTest : public testing::Test {
  protected:
    // The returned component belongs to the scene held by `run`, so it is valid only while that
    // scene stays loaded. The checks are EXPECT_ because gtest's ASSERT_ macros need a function
    // that returns void.
    TweenSpriteAnim& Load(const std::string& anim) {
        EXPECT_TRUE(run.Load("Frames", Scene(anim)));
        EXPECT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
        auto* c = run.rt.scenes.Active().Find("Canvas/Flip")->GetComponent<TweenSpriteAnim>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    Engine::Image& ImageOf(const char* name) {
        return *run.rt.scenes.Active()
                    .Find(std::string("Canvas/") + name)
                    ->GetComponent<Engine::Image>();
    }
    // The frame each update shows, as its index in `clips`, or -1 for another sprite.
    std::vector<int> Frames(TweenSpriteAnim& anim, int updates, float dt) {
        std::vector<int> out;
        for (int i = 0; i < updates; ++i) {
            // The result is ignored on purpose of sampling: updates after the tween has finished
            // are still recorded, and the sprite then simply stays as it was left.
            anim.UpdateTween(dt);
            const Engine::SpritePtr shown = anim.m_image->sprite;
            int index = -1;
            // There is no early exit, so if two clips shared a sprite the later index would be
            // reported. The clip lists passed in here use a different sprite for each clip, which
            // keeps the index unambiguous.
            for (std::size_t k = 0; k < anim.m_clips.size(); ++k)
                if (anim.m_clips[k].m_sprite == shown) index = int(k);
            out.push_back(index);
        }
        return out;
    }

    Testing::HeadlessRun run;
};

// Three clips but only two positions, so the last clip has none. A loop count of -1 repeats
// without end, and loop type 0 starts each pass from the first frame again, where type 1 in the
// yoyo test turns back.
const char* kThreeFrames = R"({ "type": "TweenSpriteAnim", "m_tweenData": { "m_id": "flip" },
    "m_clips": [ { "m_sprite": "sprites/ui/arrow", "m_duration": 0.1 },
                 { "m_sprite": "sprites/ui/hand", "m_duration": 0.1 },
                 { "m_sprite": "sprites/ui/panel", "m_duration": 0.1 } ],
    "m_clipPositions": [ [10, 0], [20, 0] ],
    "m_loopData": { "m_loopCount": -1, "m_loopType": 0 } })";

// A frame of 0.1 s shows on its waiting update and two updates of 0.05 s; from the second
// frame on, also on the update that ends the frame before.
TEST_F(SpriteAnimTest, RestartCyclesTheFramesForEver) {
    TweenSpriteAnim& anim = Load(kThreeFrames);
    anim.Setup();
    anim.Play();
    // The first 0 has three updates because no earlier frame ends into it. After that each frame
    // has four: the update ending its predecessor, one waiting, and two of 0.05 s. So 3 + 4 + 4 +
    // 4 makes 15, and the last three entries are the start of the next frame 1.
    const std::vector<int> expected = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(Frames(anim, 18, 0.05f), expected);
    Frames(anim, 600, 0.05f);
    const std::vector<int> later = Frames(anim, 12, 0.05f);  // one whole cycle, much later
    // A cycle is 3 frames of 4 updates, so a window of 12 holds each frame four times wherever in
    // the cycle it begins. That is why counts are compared here and not the exact sequence.
    for (int frame : {0, 1, 2}) EXPECT_EQ(std::count(later.begin(), later.end(), frame), 4);
    EXPECT_TRUE(anim.IsPlaying());
}

TEST_F(SpriteAnimTest, FramesBeyondThePositionListKeepTheLastPosition) {
    TweenSpriteAnim& anim = Load(kThreeFrames);
    anim.Setup();
    anim.Play();
    std::vector<Vec2> seen;
    for (int i = 0; i < 9; ++i) {
        anim.UpdateTween(0.05f);
        seen.push_back(anim.m_image->Rect().anchoredPosition);
    }
    EXPECT_EQ(seen[0], (Vec2{10, 0}));
    // Index 3 is the fourth update, the one that ends the first frame. The second frame's sprite
    // and position are already applied on it, not one update later.
    EXPECT_EQ(seen[3], (Vec2{20, 0}));
    EXPECT_EQ(seen[6], (Vec2{20, 0}));  // the third frame has no position of its own
}

TEST_F(SpriteAnimTest, YoyoPlaysTheFramesBackwardsOnTheReturnPass) {
    TweenSpriteAnim& anim = Load(R"({ "type": "TweenSpriteAnim", "m_tweenData": { "m_id": "flip" },
        "m_clips": [ { "m_sprite": "sprites/ui/arrow" }, { "m_sprite": "sprites/ui/hand" },
                     { "m_sprite": "sprites/ui/panel" } ],
        "m_loopData": { "m_loopCount": 1, "m_loopType": 1 } })");
    anim.Setup();
    anim.Play();
    // Zero-length frames: a waiting update, then the finishing one shows the next frame.
    std::vector<int> frames = Frames(anim, 12, 0.05f);
    // Six steps of two updates make the twelve: three frames forward, then the same three
    // backwards. Frame 2 shows four times because it is both the last step out and the first step
    // back. Loop count 1 therefore means one extra pass, the return.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(anim.IsPlaying());
}

struct SizeCase {
    const char* name;
    const char* sprite;
    float maxSize;
    // The sizeDelta expected after the first update. Where no maximum applies, this is the size
    // the test sets beforehand and not the sprite's own.
    Vec2 size;
};

class SpriteAnimSizeTest : public SpriteAnimTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(SpriteAnimSizeTest, MaxSizeShrinksTheLargerSideOnly) {
    const SizeCase& c = GetParam();
    // std::to_string writes 320 as 320.000000 and -1 as -1.000000, both valid JSON numbers, so the
    // value can be joined into the text without quotes.
    TweenSpriteAnim& anim = Load(
        std::string(R"({ "type": "TweenSpriteAnim", "m_tweenData": { "m_id": "flip" },
        "m_clips": [ { "m_sprite": ")") +
        c.sprite + R"(", "m_duration": 1, "m_maxSize": )" + std::to_string(c.maxSize) + " } ] }");
    // 33 x 44 matches no sprite and no scaled result, so finding it afterwards proves that the
    // size was left untouched.
    ImageOf("Flip").Rect().sizeDelta = {33, 44};
    anim.Setup();
    anim.Play();
    anim.UpdateTween(0.05f);
    EXPECT_NEAR(anim.m_image->Rect().sizeDelta.x, c.size.x, 1e-3f);
    EXPECT_NEAR(anim.m_image->Rect().sizeDelta.y, c.size.y, 1e-3f);
}

// Both sides are scaled by the same factor. Panel at 640 x 420 with a maximum of 320 is halved to
// 320 x 210; hand at 140 x 170 with 85 is halved to 70 x 85. Arrow is already under 500, yet it
// still takes its own 80 x 100 in place of 33 x 44; only a maximum of zero or less leaves the size
// alone.
INSTANTIATE_TEST_SUITE_P(
    TweenSpriteAnim, SpriteAnimSizeTest,
    testing::Values(SizeCase{"NoMaxKeepsTheSize", "sprites/ui/panel", 0, {33, 44}},
                    SizeCase{"NegativeMaxKeepsTheSize", "sprites/ui/panel", -1, {33, 44}},
                    SizeCase{"WideSpriteFitsItsWidth", "sprites/ui/panel", 320, {320, 210}},
                    SizeCase{"TallSpriteFitsItsHeight", "sprites/ui/hand", 85, {70, 85}},
                    SizeCase{"SmallSpriteIsNotGrown", "sprites/ui/arrow", 500, {80, 100}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(SpriteAnimTest, AnOtherTargetIsTheImageDriven) {
    TweenSpriteAnim& anim = Load(R"({ "type": "TweenSpriteAnim",
        "m_tweenData": { "m_id": "flip", "m_otherTarget": "@Canvas/Other" },
        "m_clips": [ { "m_sprite": "sprites/ui/hand", "m_duration": 1 } ] })");
    anim.Setup();
    anim.Play();
    anim.UpdateTween(0.05f);
    // Neither Image is given a sprite in the scene, so a sprite on Other and none on Flip shows
    // which of them the tween wrote to.
    EXPECT_NE(ImageOf("Other").sprite, nullptr);
    EXPECT_EQ(ImageOf("Flip").sprite, nullptr);
}

TEST_F(SpriteAnimTest, ReplayStartsAgainFromTheFirstFrame) {
    TweenSpriteAnim& anim = Load(kThreeFrames);
    anim.Setup();
    anim.Play();
    // After five updates frame 1 is showing and the sixth would show it again, so the 0 below can
    // only come from starting over.
    Frames(anim, 5, 0.05f);
    anim.Replay();
    EXPECT_EQ(Frames(anim, 1, 0.05f), std::vector<int>{0});
}

TEST_F(SpriteAnimTest, ATargetWithoutAnImageIsLoggedAndPlaysSafely) {
    TweenSpriteAnim& anim = Load(kThreeFrames);
    run.rt.scenes.Active().Find("Canvas/Flip")->GetComponent<Engine::Image>()->enabled = false;
    anim.m_tweenData.m_otherTarget.Reset(&run.rt.scenes.Active().CreateRoot("Bare"));
    anim.Setup();
    // Load has already checked that the log was empty, so whatever is found here was logged after
    // loading.
    EXPECT_FALSE(run.rt.log.Errors().empty());
    anim.Play();
    EXPECT_TRUE(anim.UpdateTween(0.05f));
    // These clips loop without end, so ordinary updates would not finish the tween. FastForward
    // has to end it even so, and without an Image to write to.
    anim.FastForward();
    EXPECT_FALSE(anim.IsPlaying());
}

}  // namespace
