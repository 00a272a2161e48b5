// The live-layer tour scene, headless, driven through the real pointer dispatch: the button
// switches screens with a sound, the music plays, the donut and the sparkle board answer a
// finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "app/showcase/TourController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace {

using Engine::PointerInput;
using Engine::Vec2;

const char* const kKitchen = "Canvas/Screens/Kitchen";
const char* const kSparkles = "Canvas/Screens/Sparkles";
const char* const kButton = "Canvas/NextButton";
const char* const kDonut = "Canvas/Screens/Kitchen/Donut";
const char* const kBoard = "Canvas/Screens/Sparkles/Board";

class Showcase2Test : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.rt.scenes.LoadScene("Showcase2"));
        run.Frames(60);  // the first screen has slid in
        auto* engine = Yamble::Core::NoxEngine::Instance();
        ASSERT_NE(engine, nullptr);
        auto* audio = engine->GetSystem<Yamble::Audio::YAudioSystem>();
        ASSERT_NE(audio, nullptr);
        sfx = audio->GetManager<Yamble::Audio::YSfxManager>();
        bgm = audio->GetManager<Yamble::Audio::YBgmManager>();
        ASSERT_TRUE(sfx && bgm);
    }

    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = run.rt.scenes.Active().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool Shown(const std::string& path) { return Find(path).ActiveSelf(); }
    // The canvas matches the 1136 x 640 screen, so world points are screen points.
    Vec2 At(const std::string& path) { return Find(path).rect.Position(); }
    std::string Page() { return Find("Canvas/Page").GetComponent<Engine::Text>()->text; }

    void Send(PointerInput::Kind kind, Vec2 position, int pointerId = -1) {
        run.rt.Inject({kind, pointerId, position});
        run.Frames(1);
    }
    void Tap(const std::string& path) {
        const Vec2 p = At(path);
        Send(PointerInput::Kind::Down, p);
        Send(PointerInput::Kind::Up, p);
    }
    // Press, `steps` moves of `step` each, and no release yet.
    void Trace(Vec2 from, Vec2 step, int steps, int pointerId = -1) {
        Send(PointerInput::Kind::Down, from, pointerId);
        for (int i = 1; i <= steps; ++i)
            Send(PointerInput::Kind::Move, from + step * float(i), pointerId);
    }
    int LiveSparkles() {
        int live = 0;
        // The template stays inactive; only handed-out clones are active.
        for (const auto& child : Find("Canvas/Trail").Children()) live += child->ActiveSelf();
        return live;
    }

    Testing::HeadlessRun run;
    Yamble::Audio::YSfxManager* sfx = nullptr;
    Yamble::Audio::YBgmManager* bgm = nullptr;
};

TEST_F(Showcase2Test, LoadsCleanlyWithTheScenePlaylistPlaying) {
    EXPECT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
    EXPECT_TRUE(Shown(kKitchen));
    EXPECT_FALSE(Shown(kSparkles));
    EXPECT_EQ(Page(), "1 / 2");
    ASSERT_NE(bgm->CurrentPlaylist(), nullptr);
    EXPECT_EQ(bgm->CurrentPlaylist()->sceneName, "Showcase2");
    const Yamble::Audio::YSound* music = bgm->soundSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->AudioName(), "menu");
}

TEST_F(Showcase2Test, EachTapOfTheButtonSoundsAndSlidesToTheOtherScreen) {
    struct Step {
        const char* shown;
        const char* hidden;
        const char* page;
    };
    const Step steps[] = {{kSparkles, kKitchen, "2 / 2"}, {kKitchen, kSparkles, "1 / 2"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown);
        Tap(kButton);
        EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
        run.Frames(4);
        // Mid-transition both screens are up; the new one comes in from the right.
        EXPECT_TRUE(Shown(s.shown));
        EXPECT_TRUE(Shown(s.hidden));
        EXPECT_GT(At(s.shown).x, 600);
        EXPECT_LT(At(s.hidden).x, 568);
        EXPECT_EQ(Page(), s.page);
        run.Frames(45);
        EXPECT_TRUE(Shown(s.shown));
        EXPECT_FALSE(Shown(s.hidden));
        EXPECT_NEAR(At(s.shown).x, 568, 0.5f);
        EXPECT_NEAR(At(s.shown).y, 320, 0.5f);
    }
    EXPECT_TRUE(bgm->soundSource.Get()->IsPlaying());
}

// The manager refuses switches while one runs, so a second tap only sounds: it must not skip
// a screen or leave the tour counting the wrong one.
TEST_F(Showcase2Test, ATapDuringATransitionSoundsButDoesNotSwitchAgain) {
    Tap(kButton);
    run.Frames(3);
    Tap(kButton);
    EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
    run.Frames(45);
    EXPECT_TRUE(Shown(kSparkles));
    EXPECT_FALSE(Shown(kKitchen));
    EXPECT_EQ(Page(), "2 / 2");
    Tap(kButton);
    run.Frames(45);
    EXPECT_TRUE(Shown(kKitchen));
    EXPECT_EQ(Page(), "1 / 2");
}

TEST_F(Showcase2Test, TheDonutIsPickedUpFollowsTheFingerAndIsPutDown) {
    const Vec2 start = At(kDonut);
    Send(PointerInput::Kind::Down, start);
    EXPECT_TRUE(sfx->IsSoundPlaying("pickup"));
    EXPECT_GT(Find(kDonut).rect.localScale.x, 1.05f);
    for (int i = 1; i <= 10; ++i) Send(PointerInput::Kind::Move, start + Vec2{-20, 5} * float(i));
    EXPECT_NEAR(At(kDonut).x, start.x - 200, 1);
    EXPECT_NEAR(At(kDonut).y, start.y + 50, 1);
    Send(PointerInput::Kind::Up, start + Vec2{-200, 50});
    EXPECT_TRUE(sfx->IsSoundPlaying("pop"));
    EXPECT_FLOAT_EQ(Find(kDonut).rect.localScale.x, 1);
    EXPECT_NEAR(At(kDonut).x, start.x - 200, 1);
}

TEST_F(Showcase2Test, AFingerOnTheBoardLeavesSparklesThatFadeAway) {
    Tap(kButton);
    run.Frames(45);
    ASSERT_TRUE(Shown(kSparkles));
    EXPECT_EQ(LiveSparkles(), 0);
    // A finger, not the mouse: the trail follows any pointer that pressed on the board.
    Trace(At(kBoard) - Vec2{150, 0}, {15, 5}, 20, 0);
    EXPECT_GT(LiveSparkles(), 5);
    Send(PointerInput::Kind::Up, At(kBoard) + Vec2{150, 100}, 0);
    run.Frames(90);
    EXPECT_EQ(LiveSparkles(), 0);
}

}  // namespace
