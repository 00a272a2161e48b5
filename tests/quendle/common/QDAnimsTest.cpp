// The frame-animation pictures: the effect player shows its picture for the animation asked
// for and hides it at the end; the auto-play picture runs its one animation by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "quendle/common/QDAnims.h"

using Quendle::QDAnims;

namespace {

// Three frames of 0.1 s, played once.
const char* const kBurst = R"({ "id": "burst", "duration": { "min": 0.1, "max": 0.1 },
  "sprites": ["sprites/particles/star", "sprites/particles/heart", "sprites/particles/sparkle"] })";

// Gives the path of the picture now on the object, or "none" without an Image or a sprite, so the
// tests can compare it without checking for null first.
std::string Sprite(const Engine::SceneObject& o) {
    const auto* img = o.GetComponent<Engine::Image>();
    return img && img->sprite ? img->sprite->path : "none";
}

}  // namespace

TEST(QDAnims, ThePictureShowsForTheAnimationAndHidesAtItsEnd) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Fx", std::string(R"({"format": 1, "objects": [
      { "name": "Fx", "active": false, "components": [{ "type": "Image" },
          { "type": "QDAnims", "Anims": [)") +
                                   kBurst + R"(] }] } ]})"));
    // The object starts inactive, so the search has to be told to include inactive ones.
    auto* fx = run.rt.scenes.Active().FindComponent<QDAnims>(true);
    ASSERT_NE(fx, nullptr);
    fx->InitAnim();
    const Engine::Vec2 at{300, 200};
    fx->PlayFirstAnim(at);
    EXPECT_TRUE(fx->Object().ActiveSelf());
    EXPECT_EQ(fx->AnimId(), "burst");
    EXPECT_EQ(fx->Img->Rect().Position(), at);

    std::vector<std::string> shown;
    // Three frames of 0.1 s take about 18 steps of 1/60 s. The limit of 30 steps, or 0.5 s, only
    // stops the loop if the picture never hides, and the check after it then fails.
    for (int i = 0; i < 30 && fx->Object().ActiveSelf(); ++i) {
        fx->UpdateAnim(1.0f / 60.0f);
        // Notes a picture only when it changes. This also runs after the step that hides the
        // object, so the last picture must still be set then.
        if (shown.empty() || shown.back() != Sprite(fx->Object()))
            shown.push_back(Sprite(fx->Object()));
    }
    EXPECT_FALSE(fx->Object().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"sprites/particles/star", "sprites/particles/heart",
                                               "sprites/particles/sparkle"}));
}

TEST(QDAnims, WithoutAnimationsThereIsNoFirstOneToPlay) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Fx", R"({"format": 1, "objects": [
      { "name": "Fx", "active": false, "components": [{ "type": "Image" }, { "type": "QDAnims" }] } ]})"));
    auto* fx = run.rt.scenes.Active().FindComponent<QDAnims>(true);
    fx->InitAnim();
    // With no animation to take, the call must leave the object hidden and the log must say why,
    // instead of reading a first entry that does not exist.
    fx->PlayFirstAnim();
    EXPECT_FALSE(fx->Object().ActiveSelf());
    EXPECT_TRUE(run.rt.log.Contains("Anims is empty"));
}

TEST(QDAutoPlayAnim, PlaysItsAnimationFromItsFirstFrameOnWithoutAnOwner) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Auto", std::string(R"({"format": 1, "objects": [
      { "name": "Pic", "components": [{ "type": "Image" },
          { "type": "QDAutoPlayAnim", "data": )") +
                                     kBurst + R"( }] } ]})"));
    const Engine::SceneObject& pic = *run.rt.scenes.Active().Find("Pic");
    // Only frames are run here, with no InitAnim or UpdateAnim call from the test. At 60 frames a
    // second the checks fall after 1, 8 and 38 frames, or about 0.02, 0.13 and 0.63 s: inside the
    // first picture, inside the second, and well past the end at 0.3 s.
    run.Frames(1);
    EXPECT_EQ(Sprite(pic), "sprites/particles/star");
    run.Frames(7);
    EXPECT_EQ(Sprite(pic), "sprites/particles/heart");
    run.Frames(30);
    EXPECT_EQ(Sprite(pic), "sprites/particles/sparkle");  // the last frame stays
    EXPECT_TRUE(run.rt.log.Errors().empty());
}
