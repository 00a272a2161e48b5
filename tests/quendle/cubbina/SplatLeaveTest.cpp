// Leaving the splat game: every way out keeps the best score, and a way to a scene that is
// not there leaves the game as it was, still playable.
#include <gtest/gtest.h>

#include <string>

#include "SplatRig.h"
#include "quendle/dunkora/QDSceneLoader.h"

using Quendle::Cubbina::CBSplatObject;
using SplatTesting::SplatRig;

namespace {

constexpr const char* kBest = "Canvas/Hud/Best/Value";
constexpr const char* kBack = "Canvas/Screens/End/Panel/Back";
constexpr const char* kRestart = "Canvas/Screens/End/Panel/Restart";

// A short game with a few points scored; returns the score.
std::string PlayShortGame(SplatRig& rig) {
    rig.Launch([](SplatRig& r) { r.Game()->playTimeSec = 6; });
    for (int i = 0; i < 3; ++i) {
        CBSplatObject* sweet = nullptr;
        for (int f = 0; !sweet && f < 600; ++f) {
            if (rig.Game()->IsInteractable()) sweet = rig.OnScreen("Bottom");
            if (!sweet) rig.Frames(1);
        }
        if (sweet) rig.Tap(sweet->Object());
    }
    return rig.TextOf("Canvas/Hud/Score");
}

// Until the end screen is fully in: it takes taps once it has faded in.
void PlayToTheEnd(SplatRig& rig) {
    for (int f = 0; rig.Game()->IsPlaying() && f < 2000; ++f) rig.Frames(1);
    rig.Frames(rig.FramesIn(0.5f));
}

bool LoaderIdle() {
    auto* engine = Yamble::Core::NoxEngine::Instance();
    auto* loader = engine ? engine->GetSystem<Quendle::Dunkora::QDSceneLoader>() : nullptr;
    return loader && !loader->IsBusy && !loader->IsFading() && !loader->Object().ActiveSelf();
}

}  // namespace

TEST(SplatLeave, BackSavesAndGoesToTheMenu) {
    SplatRig rig(true);
    const std::string score = PlayShortGame(rig);
    ASSERT_NE(score, "0");
    PlayToTheEnd(rig);
    rig.Tap(kBack);
    EXPECT_EQ(rig.SavedText(), R"({"highScore":)" + score + "}");
    rig.Frames(rig.FramesIn(1.5f));
    EXPECT_EQ(rig.run->scenes.Active().Name(), "Menu");
}

// The menu is not there yet: the loader says so, fades out again, and the end screen still
// works: restart starts a new game.
TEST(SplatLeave, BackToAMissingMenuIsReportedAndTheGameStaysPlayable) {
    SplatRig rig;
    const std::string score = PlayShortGame(rig);
    PlayToTheEnd(rig);
    rig.Tap(kBack);
    rig.Frames(rig.FramesIn(1.5f));
    EXPECT_TRUE(rig.run->log.Contains("scene not found: Menu"));
    EXPECT_EQ(rig.run->scenes.Active().Name(), "GameArcadeSplat");
    EXPECT_TRUE(LoaderIdle());
    EXPECT_TRUE(rig.Active("Canvas/Screens/End"));

    rig.Tap(kRestart);
    rig.Frames(rig.FramesIn(1.5f));
    ASSERT_NE(rig.Game(), nullptr);
    EXPECT_FALSE(rig.Active("Canvas/Screens/End"));
    EXPECT_EQ(rig.TextOf("Canvas/Hud/Score"), "0");
    EXPECT_EQ(rig.TextOf(kBest), score);
    EXPECT_FALSE(rig.Game()->IsPlaying());  // a new countdown
    EXPECT_TRUE(rig.Active("Canvas/Countdown"));
}

// Restart, the end of play and quitting the app each reach the file; a later run of the app
// shows the best score.
TEST(SplatLeave, EveryWayOutSavesAndTheNextRunShowsTheBest) {
    enum class Way { Restart, QuitWhilePlaying, QuitOnTheEndScreen };
    struct Case {
        const char* name;
        Way way;
    };
    const Case cases[] = {{"restart", Way::Restart},
                          {"the app closed during play", Way::QuitWhilePlaying},
                          {"the app closed on the end screen", Way::QuitOnTheEndScreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplatRig rig;
        const std::string score = PlayShortGame(rig);
        ASSERT_NE(score, "0");
        EXPECT_EQ(rig.SavedText(), R"({"highScore":0})");  // nothing saved during play
        if (c.way == Way::Restart) {
            PlayToTheEnd(rig);
            rig.Tap(kRestart);
            rig.Frames(rig.FramesIn(1.5f));
            EXPECT_EQ(rig.TextOf("Canvas/Hud/Score"), "0");  // a new game
            EXPECT_EQ(rig.TextOf(kBest), score);
        } else if (c.way == Way::QuitOnTheEndScreen) {
            PlayToTheEnd(rig);
        }
        rig.Quit();
        EXPECT_EQ(rig.SavedText(), R"({"highScore":)" + score + "}");

        rig.Launch();
        EXPECT_EQ(rig.TextOf(kBest), score);
        EXPECT_EQ(rig.TextOf("Canvas/Hud/Score"), "0");
    }
}
