// The designer-placed tweens as scene files describe them: each loads its step list and
// plays the values it describes, on its own object or on another one; clones carry the steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/tween/components/TweenComponents.h"

namespace {

using Engine::SceneObject;
using Yamble::Tween::ITween;

// One second, no delay: with updates of 0.25 s the first update waits, the third is halfway.
const std::string kSecond = R"("m_timeData": { "duration": { "min": 1, "max": 1 } })";

// Builds a canvas with three objects. The extra components are spliced in after the built-in one,
// and the comma is added only when there are some, so the JSON stays valid for an empty string.
// Box sits at the origin, Other is offset to make relative moves visible, and Label's "7" reveals
// whether a number tween has written to it.
std::string Scene(const std::string& boxComponents, const std::string& labelComponents = "") {
    return R"({ "format": 1, "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Box", "components": [ { "type": "Image" })" +
           (boxComponents.empty() ? "" : ", " + boxComponents) + R"( ] },
        { "name": "Other", "rect": { "anchoredPosition": [10, 20] },
          "components": [ { "type": "Image" } ] },
        { "name": "Label", "components": [ { "type": "Text", "text": "7" })" +
           (labelComponents.empty() ? "" : ", " + labelComponents) + R"( ] }
      ] } ] })";
}

// Loads a scene from text and then drives the tweens by hand through ITween, without running
// frames, so each test decides the time step and sees the value after every update.
class TweenComponentScene : public testing::Test {
  protected:
    // The log must be empty here, so that an error found later in a test comes from the tween's
    // own operations and not from loading. The assertions leave only this function, not the test
    // that called it.
    void Load(const std::string& json) {
        ASSERT_TRUE(run.Load("Tweens", json));
        ASSERT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
    }
    // The name must be one of the canvas's children, since the result of the search is
    // dereferenced directly.
    SceneObject& Object(const std::string& name) {
        return *run.rt.scenes.Active().Find("Canvas/" + name);
    }
    // Searches by interface, so the same call finds a move, a fade or a number tween.
    ITween& TweenOn(const std::string& name) {
        ITween* t = Object(name).GetComponent<ITween>();
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    // Plays to the end with updates of 0.25 s; the value after each update.
    template <class Read>
    std::vector<float> Run(ITween& tween, Read read) {
        // Setup has to come first: it creates the engine tween, and Play does nothing without one.
        tween.Setup();
        tween.Play();
        std::vector<float> seen;
        // The cap stops a tween that never finishes after 100 updates, or 25 s of tween time.
        for (int guard = 0; guard < 100; ++guard) {
            const bool running = tween.UpdateTween(0.25f);
            // Reading comes before the check for the end, so the finishing update is recorded too
            // and the last entry is the final value.
            seen.push_back(read());
            if (!running) break;
        }
        return seen;
    }

    Testing::HeadlessRun run;
};

// ---------------------------------------------------------------------------------------
// Each kind plays the values of its loaded description.

using Reader = float (*)(SceneObject&);

// One tween kind with its description and the values expected from it. The reader picks the single
// number to watch, which lets position, colour and text share one test body.
struct KindCase {
    const char* name;
    bool onLabel;           // the Text object hosts it; otherwise the Image box
    std::string component;  // the tween component's JSON
    Reader read;
    float start, half, end;   // after the first, the third and the last update
    // With 0.25 s updates the progress after each is 0, 0.25, 0.5, 0.75, 1 and 1 again, so index 2
    // is the halfway value. Cases with more steps, loops or no duration give their own count.
    std::size_t updates = 6;  // one second: a waiting update, four blending, the finishing one
};

float PosX(SceneObject& o) {
    return o.rect.anchoredPosition.x;
}
float AngleZ(SceneObject& o) {
    return o.rect.localEulerAngles.z;
}
float ScaleX(SceneObject& o) {
    return o.rect.localScale.x;
}
float ImageAlpha(SceneObject& o) {
    return o.GetComponent<Engine::Image>()->color.a;
}
float ImageRed(SceneObject& o) {
    return o.GetComponent<Engine::Image>()->color.r;
}
// std::stof throws if the text does not begin with a number, so this reader suits only a text that
// a number tween writes or that starts as digits.
float TextNumber(SceneObject& o) {
    return std::stof(o.GetComponent<Engine::Text>()->text);
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class TweenKindTest : public TweenComponentScene, public testing::WithParamInterface<KindCase> {};

TEST_P(TweenKindTest, PlaysItsLoadedSteps) {
    const KindCase& c = GetParam();
    // Exactly one of the two hosts gets the tween, and the other keeps just its built-in
    // component.
    Load(c.onLabel ? Scene("", c.component) : Scene(c.component));
    SceneObject& host = Object(c.onLabel ? "Label" : "Box");
    ITween& tween = TweenOn(c.onLabel ? "Label" : "Box");
    EXPECT_EQ(tween.TweenId(), "pop");
    const std::vector<float> seen = Run(tween, [&] { return c.read(host); });
    // This must stop the test on a mismatch, because a shorter list would make the index 2 below
    // invalid.
    ASSERT_EQ(seen.size(), c.updates);
    EXPECT_NEAR(seen[0], c.start, 1e-4f);
    EXPECT_NEAR(seen[2], c.half, 1e-4f);
    EXPECT_NEAR(seen.back(), c.end, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
}

// Most cases are one step of 1 s. MoveByThroughTheImage adds its steps up, 40 + 60 = 100, and its
// second step has no duration, so it needs eight updates instead of six. FadeInFlippedOnStart aims
// at the alpha the image already has: flipping makes it start from 0, where FadeOut starts from 1.
// YoyoLoop has no duration either, so its third update already shows the far end, 100, and the
// fourth is back at 0.
INSTANTIATE_TEST_SUITE_P(
    TweenComponents, TweenKindTest,
    testing::Values(KindCase{"Move", false,
                             R"({ "type": "TweenMove", "m_tweenData": { "m_id": "pop" },
            "m_type": 2, "m_moveData": [ { "m_pos": [100, 0], "m_tween": { )" +
                                 kSecond + R"( } } ] })",
                             PosX, 0, 50, 100},
                    KindCase{"MoveByThroughTheImage", false,
                             R"({ "type": "TweenMove",
            "m_tweenData": { "m_id": "pop" }, "m_type": 0, "m_moveData": [
              { "m_pos": [40, 0], "m_tween": { "m_tweenType": 1, )" +
                                 kSecond + R"( } },
              { "m_pos": [60, 0], "m_tween": { "m_tweenType": 1, "m_timeData": {} } } ] })",
                             PosX, 0, 20, 100, 8},
                    KindCase{"Rotation", false,
                             R"({ "type": "TweenRotation", "m_tweenData": { "m_id": "pop" },
            "m_type": 2, "m_rotationData": [ { "m_rotation": 90, "m_tween": { )" +
                                 kSecond + R"( } } ] })",
                             AngleZ, 0, 45, 90},
                    KindCase{"Scale", false,
                             R"({ "type": "TweenScale", "m_tweenData": { "m_id": "pop" },
            "m_type": 2, "m_scaleData": [ { "m_scale": [2, 2], "m_tween": { )" +
                                 kSecond + R"( } } ] })",
                             ScaleX, 1, 1.5f, 2},
                    KindCase{"FadeOut", false,
                             R"({ "type": "TweenFade", "m_tweenData": { "m_id": "pop" },
            "m_type": 0, "m_fadeData": [ { "m_alpha": 0, "m_tween": { )" +
                                 kSecond + R"( } } ] })",
                             ImageAlpha, 1, 0.5f, 0},
                    KindCase{"FadeInFlippedOnStart", false,
                             R"({ "type": "TweenFade",
            "m_tweenData": { "m_id": "pop" }, "m_type": 0, "m_shouldFlipOnStart": true,
            "m_fadeData": [ { "m_alpha": 1, "m_tween": { )" +
                                 kSecond + R"( } } ] })",
                             ImageAlpha, 0, 0.5f, 1},
                    KindCase{"Color", false,
                             R"({ "type": "TweenColor", "m_tweenData": { "m_id": "pop" },
            "m_type": 0, "m_colorData": [ { "m_color": "#000000", "m_tween": { )" +
                                 kSecond + R"( } } ] })",
                             ImageRed, 1, 0.5f, 0},
                    KindCase{"Number", true,
                             R"({ "type": "TweenNumber", "m_tweenData": { "m_id": "pop" },
            "m_type": 3, "m_numData": { "m_from": 0, "m_to": 100,
              "m_timeData": { "duration": { "min": 1, "max": 1 } } } })",
                             TextNumber, 0, 50, 100},
                    // Out and back: one further pass, played backwards.
                    KindCase{"YoyoLoop", false,
                             R"({ "type": "TweenMove", "m_tweenData": { "m_id": "pop" },
            "m_type": 2, "m_loopData": { "m_loopCount": 1, "m_loopType": 1 },
            "m_moveData": [ { "m_pos": [100, 0], "m_tween": { "m_timeData": {} } } ] })",
                             PosX, 0, 100, 0, 4}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Targets, set-up and clones.

TEST_F(TweenComponentScene, AnOtherTargetIsMovedInsteadOfTheOwnObject) {
    // The step is relative, so Other ends at its own start plus the step: (10, 20) + (100, 0) =
    // (110, 20). Starting from Box's origin would give (100, 0) instead.
    Load(Scene(
        R"({ "type": "TweenMove", "m_tweenData": { "m_id": "pop", "m_otherTarget": "@Canvas/Other" },
        "m_type": 2, "m_moveData": [ { "m_pos": [100, 0], "m_tween": { "m_tweenType": 1, )" +
        kSecond + R"( } } ] })"));
    // The values along the way do not matter here, so the reader returns a constant and Run only
    // plays the tween to its end.
    Run(TweenOn("Box"), [] { return 0.f; });
    EXPECT_EQ(Object("Other").rect.anchoredPosition, (Engine::Vec2{110, 20}));
    EXPECT_EQ(Object("Box").rect.anchoredPosition, (Engine::Vec2{0, 0}));
}

TEST_F(TweenComponentScene, OperationsBeforeSetupDoNothing) {
    Load(Scene(R"({ "type": "TweenScale", "m_tweenData": { "m_id": "pop" }, "m_type": 2,
        "m_scaleData": [ { "m_scale": [2, 2] } ] })"));
    // No Setup call follows on purpose: the engine tween does not exist yet, and each operation
    // has to cope with that. The scene describes a scale of 2, so a FastForward that took effect
    // would show in the last check.
    ITween& tween = TweenOn("Box");
    tween.Play();
    tween.FastForward();
    tween.Stop();
    EXPECT_FALSE(tween.UpdateTween(0.25f));
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Object("Box").rect.localScale.x, 1);
}

// The engine tween plays the component's own list: an edit made after Setup is what plays.
TEST_F(TweenComponentScene, TheStepListIsSharedWithTheEngineTween) {
    Load(Scene(R"({ "type": "TweenMove", "m_tweenData": { "m_id": "pop" }, "m_type": 2,
        "m_moveData": [ { "m_pos": [100, 0] } ] })"));
    auto& move = *Object("Box").GetComponent<Yamble::Tween::TweenMove>();
    move.Setup();
    // A copy taken in Setup would still end at (100, 0). Because the list is shared, the
    // component's list has to outlive the engine tween that reads it.
    move.m_moveData[0].m_pos = {30, 40};
    move.Play();
    // Jumps to the end without any update, so the edited target can be read at once.
    move.FastForward();
    EXPECT_EQ(Object("Box").rect.anchoredPosition, (Engine::Vec2{30, 40}));
}

TEST_F(TweenComponentScene, AMissingTargetComponentIsLoggedAndTouchesNothing) {
    Load(Scene(R"({ "type": "TweenNumber", "m_tweenData": { "m_id": "pop" }, "m_type": 3,
        "m_numData": { "m_from": 0, "m_to": 5 } })"));
    // Box carries an Image only, while a number tween needs a Text. It must not fall back to the
    // Text on Label, whose "7" is checked at the end.
    ITween& tween = TweenOn("Box");  // the box has no text
    tween.Setup();
    tween.Play();
    tween.FastForward();
    EXPECT_FALSE(run.rt.log.Errors().empty());
    EXPECT_EQ(Object("Label").GetComponent<Engine::Text>()->text, "7");
}

TEST_F(TweenComponentScene, AClonePlaysTheSameStepsOnItsOwnObject) {
    Load(Scene(R"({ "type": "TweenMove", "m_tweenData": { "m_id": "pop" }, "m_type": 2,
        "m_loopData": { "m_loopCount": 2 },
        "m_moveData": [ { "m_pos": [0, 50], "m_tween": { "m_tweenType": 1, "m_easeType": 2 } } ] })"));
    // The copy is made before any Setup, under the same parent, so it starts at Box's position.
    SceneObject& copy = Engine::Instantiate(Object("Box"), Object("Box").Parent());
    auto* move = copy.GetComponent<Yamble::Tween::TweenMove>();
    ASSERT_NE(move, nullptr);
    // A shared engine tween would go on moving the original object, so the clone must create its
    // own in Setup, which Run calls.
    EXPECT_EQ(move->m_tween, nullptr);  // runtime state starts fresh
    ASSERT_EQ(move->m_moveData.size(), 1u);
    EXPECT_EQ(move->m_moveData[0].m_tween.m_easeType, Yamble::Tween::Easing::OutQuad);
    EXPECT_EQ(move->m_loopData.m_loopCount, 2);
    Run(*move, [] { return 0.f; });
    // The extra passes of the loop do not add up: the relative step of 50 is still 50 at the end,
    // not a multiple of it.
    EXPECT_EQ(copy.rect.anchoredPosition, (Engine::Vec2{0, 50}));
    EXPECT_EQ(Object("Box").rect.anchoredPosition, (Engine::Vec2{0, 0}));
}

// Needs no running scene, since the checker works on the text alone. The JSON holds three separate
// mistakes: a number where the id should be text, text where the alpha should be a number, and a
// misspelt field name. All three must be reported in one pass, so the checker has to go on after
// the first.
TEST(TweenComponentFile, BrokenStepRecordsAreReportedByField) {
    const std::string json = Scene(R"({ "type": "TweenFade", "m_tweenData": { "m_id": 5 },
        "m_fadeData": [ { "m_alpha": "half" }, { "m_alfa": 1 } ] })");
    const std::vector<std::string> problems =
        Engine::CheckSceneText("Bad.scene.json", json, nullptr);
    // Looks for the field name anywhere in a message, which leaves the rest of the wording free to
    // change. The index in "m_fadeData[0]" matters, as it tells which record of the list is
    // broken.
    auto reported = [&](const std::string& part) {
        for (const auto& p : problems)
            if (p.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(reported("m_id")) << testing::PrintToString(problems);
    EXPECT_TRUE(reported("m_fadeData[0]")) << testing::PrintToString(problems);
    EXPECT_TRUE(reported("m_alfa")) << testing::PrintToString(problems);
}

}  // namespace
