// The parents' corner as the menu carries it (the preview scene): behind the parental gate, a
// panel with a sound tab and an about tab. The preview is also played at the reference shape,
// 4:3 and 19.5:9, with pictures of each stage of the shell's dialogs when
// DUNKORA_PREVIEW_SHOTS names a folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ShellServices.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/common/QDCornerTabBar.h"
#include "quendle/common/QDMenuBtnPrivacy.h"
#include "quendle/common/QDParentsCorner.h"
#include "quendle/food/QDSystem.h"
#include "yamble/ads/admob/YAdCardView.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"

using Testing::ShellServices;

namespace {

// Drives the parents' corner and the shell's dialogs with simulated taps on the loaded preview
// scene and checks what is then on show. The tests built on ParentsCornerTest start from a freshly
// loaded scene and a pointer to its corner, and get past the gate by tapping Open and answering
// the task. ShellDialogsAtSize instead walks one long sequence of dialogs at each screen size,
// measuring tap targets at seven of its stages. Its steps depend on their order: each dialog is
// closed or hidden before the next is brought up, and the target count adds up along the way.
const char* kPreview = "tests/quendle/common/scenes/ParentsCornerPreview.scene.json";
const std::string kCorner = "Canvas/ParentsCorner";
const std::string kFrame = kCorner + "/Panel/Frame";

class ParentsCornerTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use corner
        // and its Tabs() without checking them again.
        ASSERT_TRUE(shell.LoadFile(kPreview, "ParentsCornerPreview"));
        corner = shell.rt.scenes.Active().FindComponent<Quendle::QDParentsCorner>();
        ASSERT_NE(corner, nullptr);
        ASSERT_NE(corner->Tabs(), nullptr);
    }
    // The tap on Open only brings up the gate; Answer then taps the circles in the order of the
    // gate's task, and that is what opens the corner.
    void Open() {
        shell.Tap(shell.Find(kCorner + "/Open"));
        shell.Answer();
    }
    Engine::SceneObject& Bar(int i) { return *shell.Find(kFrame + "/Bars").Child(std::size_t(i)); }
    Engine::SceneObject& Page() { return *shell.Find(kFrame + "/Pages").Child(0); }
    // Pages lie in the same order as the bars, so tab 1 is child 1 of both Bars and Pages.
    Engine::SceneObject& PageOf(int tab) {
        return *shell.Find(kFrame + "/Pages").Child(std::size_t(tab));
    }
    // Gives "none" both for an object without an Image and for an Image without a sprite, so a
    // missing picture fails the comparison instead of crashing.
    std::string SpriteOf(const std::string& path) {
        const auto* image = shell.Find(path).GetComponent<Engine::Image>();
        return image && image->sprite ? image->sprite->path : "none";
    }
    static Quendle::Food::QDSystem& Game() {
        return *ShellServices::System<Quendle::Food::QDSystem>();
    }

    ShellServices shell;
    Quendle::QDParentsCorner* corner = nullptr;
};

TEST_F(ParentsCornerTest, OpensOnlyForAGrownUpOnItsSoundTab) {
    shell.Tap(shell.Find(kCorner + "/Open"));
    EXPECT_TRUE(ShellServices::Gate().IsShowing());
    EXPECT_FALSE(corner->IsOpen());
    // Closing the gate unanswered must leave the corner shut. It also clears the gate away, so
    // that Open() below starts from a new tap.
    shell.Tap(shell.Find("Engine/ParentalGate/Panel/Close"));
    EXPECT_FALSE(corner->IsOpen());

    Open();
    ASSERT_TRUE(corner->IsOpen());
    EXPECT_EQ(corner->Tabs()->CurIndex(), 0);
    EXPECT_EQ(Bar(0).Find("Label")->GetComponent<Engine::Text>()->text, "Sound");
    EXPECT_EQ(Bar(1).Find("Label")->GetComponent<Engine::Text>()->text, "About");
    EXPECT_GT(Bar(1).rect.Position().x, Bar(0).rect.Position().x + 200);  // side by side
    EXPECT_TRUE(PageOf(0).ActiveSelf());
    // A page carries the content of both tabs, and only the part that belongs to its own tab is
    // active.
    EXPECT_TRUE(PageOf(0).Find("sound")->ActiveSelf());
    EXPECT_FALSE(PageOf(0).Find("about")->ActiveSelf());
    EXPECT_FALSE(PageOf(1).ActiveSelf());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(shell.rt.log.Errors().empty()) << shell.rt.log.Errors().front();
}

TEST_F(ParentsCornerTest, TheAboutTabShowsTheVersionAndAPrivacyLinkBehindTheGate) {
    Open();
    shell.Tap(Bar(1));
    EXPECT_EQ(corner->Tabs()->CurIndex(), 1);
    EXPECT_FALSE(PageOf(0).ActiveSelf());
    ASSERT_TRUE(PageOf(1).ActiveSelf());
    EXPECT_TRUE(PageOf(1).Find("about")->ActiveSelf());
    EXPECT_EQ(PageOf(1).Find("about/Version")->GetComponent<Engine::Text>()->text, "Version 1.0.0");
    const auto* bar = Bar(1).GetComponent<Quendle::QDCornerTabBar>();
    EXPECT_EQ(Bar(1).GetComponent<Engine::Image>()->color, bar->colorOn);
    EXPECT_EQ(Bar(0).GetComponent<Engine::Image>()->color, bar->colorOff);

    // The link has a gate of its own: having answered one to enter the corner is not enough, and
    // no address is opened until this second task is answered.
    shell.Tap(*PageOf(1).Find("about/Privacy"));
    EXPECT_TRUE(shell.Opened().empty());
    shell.Answer();
    EXPECT_EQ(shell.Opened(), std::vector<std::string>{"https://quendle.example/privacy/dunkora"});

    shell.Tap(shell.Find(kFrame + "/Close"));
    EXPECT_FALSE(corner->IsOpen());
}

TEST_F(ParentsCornerTest, TheSoundSwitchesShowAndFlipMusicAndSounds) {
    // Muting before the corner opens proves that the switches show the game's present state and
    // not a fixed "on".
    Game().ToggleBgm(false);  // the menu's own button muted the music
    Open();
    // Find goes by path, so the name of the first page is read from the scene rather than written
    // down here.
    const std::string sound = kFrame + "/Pages/" + PageOf(0).name + "/sound";
    EXPECT_EQ(SpriteOf(sound + "/Music"), "sprites/ui/buttons/music_off");
    EXPECT_EQ(SpriteOf(sound + "/Sound"), "sprites/ui/buttons/sound_on");

    shell.Tap(shell.Find(sound + "/Music"));
    EXPECT_EQ(Game().BgmManager->Volume(), 1);
    EXPECT_EQ(SpriteOf(sound + "/Music"), "sprites/ui/buttons/music_on");
    shell.Tap(shell.Find(sound + "/Sound"));
    EXPECT_EQ(Game().SfxManager->Volume(), 0);
    EXPECT_EQ(SpriteOf(sound + "/Sound"), "sprites/ui/buttons/sound_off");
    shell.Tap(shell.Find(sound + "/Sound"));
    EXPECT_EQ(Game().SfxManager->Volume(), 1);
}

TEST(ParentsCornerPreview, PassesTheSceneCheck) {
    Testing::HeadlessRun run;
    std::ifstream in(kPreview);
    std::stringstream text;
    text << in.rdbuf();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(Engine::CheckSceneText(kPreview, text.str(), &run.rt.resources),
              std::vector<std::string>{});
}

// The shell's dialogs at three screen shapes: everything a child or a parent taps is at least
// 96 reference units on both sides, and a picture of each stage is taken when asked for.
class ShellDialogsAtSize : public testing::TestWithParam<std::pair<int, int>> {
  protected:
    // Does nothing unless the variable is set, so an ordinary run writes no pictures. At 1136 by
    // 640 the stage "1_menu" is saved as shell_1136x640_1_menu.png.
    void Shot(const std::string& stage) {
        const char* dir = std::getenv("DUNKORA_PREVIEW_SHOTS");
        if (!dir) return;
        const auto [w, h] = GetParam();
        EXPECT_TRUE(shell.rt.SaveScreenshot(std::string(dir) + "/shell_" + std::to_string(w) + "x" +
                                            std::to_string(h) + "_" + stage + ".png"));
    }
    // Everything with a tap handler that is on show now.
    void ExpectBigTouchTargets() {
        // Testing the shorter side covers both: a target of 300 by 90 fails on its 90.
        auto expectBig = [&](const Engine::Component& target) {
            const Engine::Vec2 size = target.Rect().Size();
            EXPECT_GE(std::min(size.x, size.y), 96) << target.Object().Path();
            ++targets;
        };
        auto check = [&](Engine::Scene& scene) {
            for (auto& root : scene.Roots()) {
                for (auto* trigger : root->GetComponentsInChildren<Engine::EventTrigger>())
                    expectBig(*trigger);
                for (auto* button : root->GetComponentsInChildren<Quendle::QDMenuBtnPrivacy>())
                    expectBig(*button);
            }
        };
        // The gate and the other shell services live under the engine's object in the persistent
        // scene, so looking at the active scene alone would miss them.
        check(shell.rt.scenes.Active());
        check(shell.rt.scenes.Persistent());
    }

    // GetParam() is already set while the fixture is being built, so the runtime starts at the
    // size under test.
    ShellServices shell{Engine::DevicePlatform::Ios, GetParam().first, GetParam().second};
    int targets = 0;
};

TEST_P(ShellDialogsAtSize, LookRightAndAreEasyToTap) {
    ASSERT_TRUE(shell.LoadFile(kPreview, "ParentsCornerPreview"));
    Shot("1_menu");
    shell.Tap(shell.Find(kCorner + "/Open"));
    ExpectBigTouchTargets();
    Shot("2_gate");
    // Taps the circle of the task's second number first, which is out of order, to bring the gate
    // into its resting state. Numbers count from 1 and circles from 0, hence the - 1.
    shell.Tap(*ShellServices::Gate().circles[std::size_t(ShellServices::Gate().Task()[1] - 1)]);
    shell.Tap(shell.Find(kCorner + "/Open"));
    Shot("3_gate_resting");
    // The gate needs its rest to pass before it takes an answer. Answer reads the task only after
    // the wait, so it follows whatever is on show by then.
    shell.Seconds(10);
    shell.Answer();
    ExpectBigTouchTargets();
    Shot("4_corner_sound");
    shell.Tap(*shell.Find(kFrame + "/Bars").Child(1));
    ExpectBigTouchTargets();
    Shot("5_corner_about");
    shell.Tap(*shell.Find(kFrame + "/Bars").Child(2));
    ExpectBigTouchTargets();
    Shot("5b_corner_ads");
    shell.Tap(shell.Find(kFrame + "/Close"));

    ShellServices::RateUs().Show(true);
    ExpectBigTouchTargets();
    Shot("6_rate_us");
    ShellServices::RateUs().Show(false);

    auto& logger = ShellServices::Logger();
    // The logger ignores lines while it is disabled, so it has to be turned on before the loop
    // fills its list.
    logger.SetDisabled(false);
    for (int i = 1; i <= 6; ++i) logger.Log("scene change " + std::to_string(i));
    shell.Tap(logger.BgToggler->Object());
    ExpectBigTouchTargets();
    Shot("7_logger");
    shell.Tap(logger.BgToggler->Object());

    // The house network's rewarded card, half watched, and its banner strip once it has loaded.
    auto* ads = ShellServices::System<Quendle::Ads::QDAdsSystem>();
    auto* cards = Yamble::Core::NoxEngine::Instance()
                      ->Object()
                      .GetComponentInChildren<Yamble::Ads::YAdCardView>();
    ASSERT_TRUE(ads && cards);
    cards->Open({Engine::Ads::HouseAdKind::Rewarded, true, 2, 5, nullptr, nullptr});
    shell.Seconds(2.5f);
    ExpectBigTouchTargets();
    Shot("8_rewarded_card");
    shell.Tap(*cards->closeButton);
    EXPECT_FALSE(cards->IsOpen());
    // The wait is bounded by the real clock, so a banner that never loads cannot hang the test.
    // Frames keep running meanwhile, and the short sleep leaves time for work done outside them.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ads->IsAvailable(Yamble::Ads::AdType::Banner) &&
           std::chrono::steady_clock::now() < end) {
        shell.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(ads->Show(Yamble::Ads::AdType::Banner, nullptr));
    shell.Frames(1);
    EXPECT_TRUE(cards->banner->ActiveSelf());
    Shot("9_banner");
    // Guards against the size checks passing because they found nothing to measure. The count runs
    // over all seven calls, so a control on show at several stages counts each time.
    EXPECT_GT(targets, 20);
    EXPECT_TRUE(shell.rt.log.Errors().empty()) << shell.rt.log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellDialogsAtSize,
                         testing::Values(std::pair{1136, 640}, std::pair{1024, 768},
                                         std::pair{2340, 1080}),
                         [](const auto& i) {
                             // Names each case by its size, as in
                             // LookRightAndAreEasyToTap/1024x768. Test names may hold only
                             // letters, digits and underscores, so the separator has to be a
                             // letter.
                             return std::to_string(i.param.first) + "x" +
                                    std::to_string(i.param.second);
                         });

}  // namespace
