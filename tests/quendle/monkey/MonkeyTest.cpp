// Minutes of random taps and drags on the shipped app, from each of its scenes: nothing
// crashes, no link leaves the app past the parental gate, no error is logged, and afterwards
// the app still answers: the scene loader is free, a scripted load reaches the menu and its
// play button opens the flavour choice. DUNKORA_MONKEY_SEED=N replays (or varies) a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Monkey.h"
#include "engine/core/Lifetime.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/common/SettingKeys.h"
#include "quendle/dunkora/DKMenuController.h"
#include "quendle/food/QDGameController.h"
#include "quendle/rateus/QDRateUs.h"
#include "yamble/ads/admob/YAdCardView.h"
#include "yamble/tasks/YCoreExt.h"
#include "yamble/utils/AppSettings.h"

using Testing::MenuRun;
using Testing::Monkey;

namespace {

constexpr float kGameTime = 600;   // seconds of play from each scene
constexpr float kStuckAfter = 10;  // seconds of a busy loader that no scene change needs
constexpr float kArrival = 3;      // seconds a scripted load may take to show the menu
constexpr float kFlownIn = 1.8f;   // seconds until the menu's buttons have landed

struct Start {
    const char* scene;
    int width, height;
    std::uint64_t seed;
};
void PrintTo(const Start& s, std::ostream* out) {
    *out << s.scene << " on " << s.width << "x" << s.height;
}

std::uint64_t SeedFor(const Start& start) {
    const char* env = std::getenv("DUNKORA_MONKEY_SEED");
    return env ? std::strtoull(env, nullptr, 10) : start.seed;
}

bool LoaderFree() {
    Quendle::Dunkora::QDSceneLoader* loader = MenuRun::Loader();
    return loader && !loader->IsBusy && !loader->Object().ActiveSelf();
}

class MonkeyRun : public testing::TestWithParam<Start> {
  protected:
    void SetUp() override {
        seed = SeedFor(GetParam());
        // Said first, so that a crash still tells how to replay it.
        std::printf("monkey from %s, seed %llu\n", GetParam().scene, (unsigned long long)seed);
        std::fflush(stdout);
        run.rt.random.Seed(seed);
        // As the app starts.
        Yamble::Core::AppSettings::InitFromSettings(run.rt.settings);
        Quendle::SettingKeys::ReadAll();
        run.rt.scenes.OnSceneLoaded.Add(life, [this](Engine::Scene& s) {
            scenes += " " + s.Name() + "@" + std::to_string(int(run.Time()));
        });
        run.Start(GetParam().scene);
    }

    // Taps the close control of each engine-level prompt on show.
    void CloseOverTheMenu() {
        auto close = [this](const std::vector<Engine::Ref<Engine::SceneObject>>& triggers) {
            for (const auto& trigger : triggers)
                if (trigger && trigger->ActiveInHierarchy()) {
                    run.Press(trigger->rect.Position());
                    run.Release(trigger->rect.Position());
                    return;
                }
        };
        if (auto* rateUs = MenuRun::System<Quendle::QDRateUs>(); rateUs && rateUs->IsShowing())
            close(rateUs->closeTriggers);
        if (auto* gate = Quendle::QDParentalGate::Find(); gate && gate->IsShowing())
            close(gate->closeTriggers);
        // An interstitial the last skip or "no" asked for: its close shows after closeAfter.
        auto* ads = MenuRun::Engine()->Object().GetComponentInChildren<Yamble::Ads::YAdCardView>();
        if (ads && ads->card && ads->card->ActiveInHierarchy() && ads->closeButton) {
            run.FramesUntil([&] { return ads->closeButton->ActiveInHierarchy(); }, 10 * 60);
            close({ads->closeButton});
        }
        run.Frames(1);
    }

    // What a failure message needs to replay and follow the run.
    std::string Story(const Monkey& monkey) const {
        return "seed " + std::to_string(seed) +
               " (DUNKORA_MONKEY_SEED to replay); scenes:" + scenes + "\nlast gestures:\n" +
               monkey.History();
    }

    MenuRun run{GetParam().width, GetParam().height};
    std::uint64_t seed = 0;
    Engine::Lifetime life;
    std::string scenes;
};

}  // namespace

TEST_P(MonkeyRun, RandomPlayOpensNothingLogsNoErrorAndLeavesTheAppAnswering) {
    Monkey monkey(run, seed);
    float busySince = -1;
    int deepestPage = -1;  // of the donut game, for the summary
    while (run.Time() < kGameTime) {
        monkey.Gesture();
        if (auto* game = run.rt.scenes.Active().FindComponent<Quendle::Food::QDGameController>())
            deepestPage = std::max(deepestPage, game->CurPageIndex());
        ASSERT_TRUE(run.rt.urls.Opened().empty())
            << "opened " << run.rt.urls.Opened().front() << "\n"
            << Story(monkey);
        if (LoaderFree()) {
            busySince = -1;
        } else if (busySince < 0) {
            busySince = run.Time();
        }
        ASSERT_TRUE(busySince < 0 || run.Time() - busySince < kStuckAfter)
            << "the scene loader is stuck since t=" << busySince << "\n"
            << Story(monkey);
    }
    const Monkey::Counts& n = monkey.counts;
    std::printf(
        "monkey from %s: %d gestures, %d presses (%d on targets), %d drags, %d with two "
        "fingers, %d with more, %d with the mouse, %.0f s of game time; deepest donut page %d; "
        "scenes:%s\n",
        GetParam().scene, n.gestures, n.presses, n.onTargets, n.drags, n.twoFinger, n.palm, n.mouse,
        double(run.Time()), deepestPage, scenes.c_str());

    // Nothing random play does is an error: every line logged as one is a fault.
    for (const auto& line : run.rt.log.Errors()) ADD_FAILURE() << "error logged: " << line;
    if (!run.rt.log.Errors().empty()) ADD_FAILURE() << Story(monkey);

    // The last tap may have started a scene change: it ends, and the loader is free.
    ASSERT_TRUE(run.FramesUntil(LoaderFree, int(kStuckAfter * 60))) << Story(monkey);
    Yamble::Core::YCoreExt::LoadScene(*MenuRun::Loader(), "Menu");
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Menu"; }, int(kArrival * 60)))
        << "a scripted load did not reach the menu\n"
        << Story(monkey);
    run.Seconds(kFlownIn);
    auto* menu = run.rt.scenes.Active().FindComponent<Quendle::Dunkora::DKMenuController>();
    ASSERT_TRUE(menu && menu->btnPlay) << Story(monkey);
    // A prompt over the menu (the rate-us prompt comes every seventh scene change) is closed
    // first, as a child would.
    CloseOverTheMenu();
    const Engine::Vec2 play = menu->btnPlay->rect.Position();
    const Engine::SceneObject* hit = run.rt.events.Raycast(play, run.rt.scenes);
    EXPECT_TRUE(hit && hit->Path().rfind(menu->btnPlay->Path(), 0) == 0)
        << "over the play button: " << (hit ? hit->Path() : "nothing") << "\n"
        << Story(monkey);
    run.Press(play);
    run.Release(play);
    EXPECT_TRUE(
        run.FramesUntil([&] { return run.SceneName() == "SelectFlavor"; }, int(kArrival * 60)))
        << "the menu's play button did not open the flavour choice\n"
        << Story(monkey);
}

// Each start on a screen of its own shape: the phone the layout is made for, a tablet, a tall
// phone, an older phone.
INSTANTIATE_TEST_SUITE_P(
    App, MonkeyRun,
    testing::Values(Start{"Menu", 1136, 640, 1}, Start{"SelectFlavor", 2048, 1536, 2},
                    Start{"Game", 2400, 1080, 3}, Start{"GameArcadeSplat", 1334, 750, 4}),
    [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.scene); });
