// The shipped menu played with pointer taps: "tap to play" two seconds after each arrival,
// the music button, and the ways out through the scene loader, including a second request
// while one is under way and the splat game that is not there yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuRig.h"
#include "engine/core/Lifetime.h"
#include "quendle/common/QDBtnToggle.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/dunkora/DKMenuController.h"

using Quendle::QDBtnToggle;
using Quendle::Dunkora::DKMenuController;
using Testing::MenuRun;

namespace {

constexpr const char* kPlay = "Canvas/Screens/Main/Play";
constexpr const char* kMiniGame = "Canvas/Screens/Main/MiniGame";
constexpr const char* kMusic = "Canvas/Screens/Main/Music";
constexpr const char* kMoreGames = "Canvas/Screens/Main/MoreGames";
constexpr const char* kPrompt = "vo_tap_to_play";
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFlownIn = 1.8f;  // seconds until every piece has landed and pulsed

DKMenuController* Menu(MenuRun& run) {
    return run.rt.scenes.Active().FindComponent<DKMenuController>();
}

// The scenes that finished loading, in order.
struct LoadedScenes {
    explicit LoadedScenes(MenuRun& run) {
        run.rt.scenes.OnSceneLoaded.Add(life,
                                        [this](Engine::Scene& s) { names.push_back(s.Name()); });
    }
    Engine::Lifetime life;
    std::vector<std::string> names;
};

// Starts on the menu and waits until it has flown in.
void StartOnTheMenu(MenuRun& run) {
    run.Start("Menu");
    run.Seconds(kFlownIn);
}

bool SplatGameAskedFor(MenuRun& run) {
    return run.rt.log.Contains("GameArcadeSplat");
}

}  // namespace

TEST(MenuPrompt, SaysTapToPlayTwoSecondsAfterArrivalUnlessTheMenuWasLeftBefore) {
    const struct {
        const char* label;
        const char* tap;  // none: untouched
        float tapAt;      // seconds after arrival
        bool prompted;
    } cases[] = {
        {"untouched", nullptr, 0, true},
        {"a tap on the music button first", kMusic, 0.5f, true},
        {"play tapped: the menu is gone before the two seconds", kPlay, 1.2f, false},
        {"play tapped late: it is said during the fade-in", kPlay, 1.7f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        MenuRun run;
        run.Watch(kPrompt);
        run.Start("Menu");
        const float arrival = run.Time();  // the menu starts on the next frame
        if (c.tap) {
            run.Seconds(c.tapAt);
            run.Tap(c.tap);
        }
        run.Seconds(3.5f - (run.Time() - arrival));
        ASSERT_EQ(run.Starts(kPrompt).size(), c.prompted ? 1u : 0u);
        if (c.prompted) {
            EXPECT_NEAR(run.Starts(kPrompt)[0] - arrival, 2.0f, 2.5f * kFrame);
        }
    }
}

TEST(MenuPrompt, EveryArrivalIsGreetedAgain) {
    MenuRun run;
    run.Watch(kPrompt);
    StartOnTheMenu(run);
    run.Seconds(0.5f);
    ASSERT_EQ(run.Starts(kPrompt).size(), 1u);

    run.Tap(kPlay);
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "SelectFlavor"; }));
    run.Seconds(0.5f);
    run.Tap("Canvas/Back");
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Menu"; }));
    const float arrival = run.Time();
    run.Seconds(2.5f);
    ASSERT_EQ(run.Starts(kPrompt).size(), 2u);
    EXPECT_NEAR(run.Starts(kPrompt)[1] - arrival, 2.0f, 2.5f * kFrame);
}

TEST(MenuMusic, TheButtonIsOnAgainAtTheNextVisitAndOnlyATapSetsTheVolume) {
    MenuRun run;
    StartOnTheMenu(run);
    auto* bgm = MenuRun::Manager<Yamble::Audio::YBgmManager>();
    ASSERT_NE(bgm, nullptr);
    auto sprite = [&] {
        auto* img = run.Get<Engine::Image>(kMusic);
        return img && img->sprite ? img->sprite->path : std::string("none");
    };
    EXPECT_EQ(bgm->Volume(), 1.0f);
    EXPECT_EQ(sprite(), "sprites/ui/buttons/music_on");

    run.Tap(kMusic);
    EXPECT_FALSE(run.Get<QDBtnToggle>(kMusic)->IsOn.Value);
    EXPECT_EQ(bgm->Volume(), 0.0f);
    EXPECT_EQ(sprite(), "sprites/ui/buttons/music_off");

    // Away and back: a new button, on, and the music still silent.
    run.Tap(kPlay);
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "SelectFlavor"; }));
    EXPECT_EQ(bgm->Volume(), 0.0f);
    run.Seconds(0.5f);
    run.Tap("Canvas/Back");
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Menu"; }));
    run.Seconds(kFlownIn);
    EXPECT_TRUE(run.Get<QDBtnToggle>(kMusic)->IsOn.Value);
    EXPECT_EQ(sprite(), "sprites/ui/buttons/music_on");
    EXPECT_EQ(bgm->Volume(), 0.0f);

    // The first tap turns the button off (the music is off already), the second turns both on.
    run.Tap(kMusic);
    EXPECT_EQ(bgm->Volume(), 0.0f);
    run.Tap(kMusic);
    EXPECT_TRUE(run.Get<QDBtnToggle>(kMusic)->IsOn.Value);
    EXPECT_EQ(bgm->Volume(), 1.0f);
}

TEST(MenuLeaving, ASecondLoadDuringTheFadeInLoadsOnlyTheSecondScene) {
    MenuRun run;
    LoadedScenes loaded(run);
    StartOnTheMenu(run);
    run.Tap(kMiniGame);
    ASSERT_TRUE(run.OverlayShown());
    run.Seconds(0.2f);
    // What a second button does; a second tap cannot reach one (below).
    Menu(run)->ToSelect();
    EXPECT_EQ(MenuRun::Loader()->canvasGroup->alpha, 0.0f);  // the fade starts over

    ASSERT_TRUE(run.FramesUntil([&] { return !run.OverlayShown(); }));
    EXPECT_EQ(loaded.names, (std::vector<std::string>{"Menu", "SelectFlavor"}));
    EXPECT_FALSE(SplatGameAskedFor(run));
}

TEST(MenuLeaving, ASecondTapDuringTheFadeInLandsOnTheOverlay) {
    MenuRun run;
    LoadedScenes loaded(run);
    StartOnTheMenu(run);
    run.Tap(kPlay);
    run.Seconds(0.2f);
    run.Tap(kMiniGame);
    ASSERT_TRUE(run.FramesUntil([&] { return !run.OverlayShown(); }));
    EXPECT_EQ(loaded.names, (std::vector<std::string>{"Menu", "SelectFlavor"}));
    EXPECT_FALSE(SplatGameAskedFor(run));
}

TEST(MenuLeaving, ALoadWhileTheQueueRunsItsBatchIsRefused) {
    MenuRun run;
    LoadedScenes loaded(run);
    StartOnTheMenu(run);
    run.Tap(kPlay);
    ASSERT_TRUE(run.FramesUntil([] { return MenuRun::Loader()->IsBusy; }));
    ASSERT_EQ(run.SceneName(), "Menu");
    Menu(run)->ToMiniGame();

    ASSERT_TRUE(run.FramesUntil([&] { return !run.OverlayShown(); }));
    run.Seconds(1);
    EXPECT_EQ(loaded.names, (std::vector<std::string>{"Menu", "SelectFlavor"}));
    EXPECT_FALSE(SplatGameAskedFor(run));
    EXPECT_FALSE(MenuRun::Loader()->IsBusy);
    EXPECT_FALSE(run.OverlayShown());
}

TEST(MenuLeaving, TheMiniGameButtonOpensTheSplatGame) {
    MenuRun run;
    StartOnTheMenu(run);
    run.Tap(kMiniGame);
    ASSERT_TRUE(run.OverlayShown());
    EXPECT_TRUE(run.FramesUntil([&] { return run.SceneName() == "GameArcadeSplat"; }));
}

// The store page opens only once a grown-up has answered the gate.
TEST(MenuLeaving, MoreGamesOpensTheStorePageOfTheBuildBehindTheGate) {
    MenuRun run;
    StartOnTheMenu(run);
    run.Tap(kMoreGames);
    EXPECT_TRUE(run.rt.urls.Opened().empty());
    Quendle::QDParentalGate* gate = Quendle::QDParentalGate::Find();
    ASSERT_NE(gate, nullptr);
    run.Frames(30);  // the gate pops in
    for (int number : gate->Task()) {
        const Engine::Vec2 at = gate->circles[std::size_t(number - 1)]->rect.Position();
        run.Press(at);
        run.Release(at);
    }
    run.Frames(2);
    EXPECT_EQ(
        run.rt.urls.Opened(),
        (std::vector<std::string>{"https://play.google.com/store/apps/developer?id=Quendle"}));
    EXPECT_FALSE(run.OverlayShown());
}
