// The curve move of a screen decoration, started by its screen's show: even a move to where
// it already is swings out along the curve for its whole duration, then lands with its sound
// and a squash-and-stretch pulse. A decoration scaled in the scene is reported by the checker.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessRun.h"
#include "engine/scene/SceneChecker.h"
#include "quendle/common/QDBezierMove.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/core/SceneStarter.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/ui/screens/YScreenManager.h"

using Quendle::QDBezierMove;
using Yamble::Core::UIRectExt;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr Engine::Vec2 kStart{100, 50};

std::string Scene(float delay) {
    return R"({"format": 1, "objects": [
      { "template": "objects/Engine" },
      { "name": "Starter", "components": [{ "type": "SceneStarter" }] },
      { "name": "Canvas", "components": [{ "type": "Canvas" }, { "type": "CanvasScaler" }],
        "children": [
          { "name": "Screens", "components": [{ "type": "YScreenManager" }], "children": [
              { "name": "Main", "components": [{ "type": "YScreen", "id": "main", "isDefault": true }],
                "children": [
                  { "name": "Deco", "rect": { "anchoredPosition": [100, 50] }, "components": [
                      { "type": "QDBezierMove", "toPos": [100, 50], "duration": 1,
                        "sfxDone": "pop", "delay": )" +
           std::to_string(delay) + R"( } ] } ] } ] } ] } ]})";
}

Yamble::Audio::YSfxManager* Sfx() {
    auto* audio = Yamble::Core::NoxEngine::Instance()->GetSystem<Yamble::Audio::YAudioSystem>();
    return audio->GetManager<Yamble::Audio::YSfxManager>();
}

}  // namespace

TEST(QDBezierMove, AMoveToItsOwnPlaceSwingsOutForItsDurationThenLandsAndPulses) {
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        Testing::HeadlessRun run;
        ASSERT_TRUE(run.Load("Curve", Scene(delay)));
        run.Frames(1);  // the starter takes the engine
        auto* starter = run.rt.scenes.Active().FindComponent<Yamble::Core::SceneStarter>();
        auto* manager = run.rt.scenes.Active().FindComponent<Yamble::UI::YScreenManager>();
        Engine::RectTransform& deco = run.rt.scenes.Active().Find("Canvas/Screens/Main/Deco")->rect;
        manager->InitScreenManager(*starter);  // shows the default screen: the move starts

        float t = 0, landed = -1;
        bool swungOut = false;
        while (t < delay + 2 && landed < 0) {
            manager->UpdateScreenManager(kDt);
            run.Frames(1);
            t += kDt;
            if (std::abs(t - (delay + 0.5f)) < kDt / 2) {
                // Halfway along the curve: a quarter of the way to the control point and back.
                EXPECT_NEAR(UIRectExt::Pos(deco).x, kStart.x + 25, 1.5f);
                EXPECT_NEAR(UIRectExt::Pos(deco).y, kStart.y + 50, 3.0f);
                swungOut = true;
            }
            if (Sfx()->IsSoundPlaying("pop")) landed = t;
        }
        EXPECT_TRUE(swungOut);
        ASSERT_GT(landed, 0);
        EXPECT_NEAR(landed, delay + 1, 2.5f * kDt);
        EXPECT_EQ(UIRectExt::Pos(deco), kStart);

        // The pulse: squashed after its first step, round again at its end.
        for (int i = 0; i < 5; ++i) manager->UpdateScreenManager(kDt);
        EXPECT_NEAR(UIRectExt::Scale(deco).x, 0.9f, 0.03f);
        EXPECT_NEAR(UIRectExt::Scale(deco).y, 1.1f, 0.03f);
        for (int i = 0; i < 20; ++i) manager->UpdateScreenManager(kDt);
        EXPECT_EQ(UIRectExt::Scale(deco), (Engine::Vec2{1, 1}));
    }
}

TEST(QDBezierMove, TheCheckerReportsAScaledDecoration) {
    const auto problems = Engine::CheckSceneText("Deco.scene.json", R"({"format": 1, "objects": [
      { "name": "Logo", "rect": { "scale": [0.9, 0.9] }, "components": [{ "type": "QDBezierMove" }] },
      { "name": "Star", "components": [{ "type": "QDBezierMove" }] } ]})",
                                                 nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Logo"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("scaled"), std::string::npos) << problems[0];
}
