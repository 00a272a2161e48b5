// The game's alert dialog on the shared engine object, driven through real pointer input:
// it pops in, answers one tap, fades out in 0.3 s, and ignores what comes while it moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "quendle/alert/QDAlertSystem.h"
#include "quendle/common/CommonUtils.h"
#include "quendle/shell/ShellRig.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/tasks/YCoreExt.h"

using Quendle::QDAlertSystem;
using Testing::ShellRun;
using Options = QDAlertSystem::ShowOptions;
using Action = QDAlertSystem::ActionOptions;
using Kind = Engine::PointerInput::Kind;

namespace {

// Plays the alert dialog through a running shell, with taps injected as positions and time moved
// on by frames. Each test shows an alert, lets the pop-in pulse end, taps, and reads the dialog's
// public parts and the hide counter. The pulse has to be over before a tap or another show counts,
// so most tests settle first. Those that don't are checking what is ignored, or what a show sets
// at once.
constexpr float kPulse = 0.28f;  // the pop-in pulse at time multiplier 1

class AlertTest : public testing::Test {
  protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs with a null alert.
    void SetUp() override {
        run.Start("Menu");
        alert = ShellRun::System<QDAlertSystem>();
        ASSERT_NE(alert, nullptr);
        alert->OnHide.Add([this] { ++hides; });
    }

    Engine::SceneObject& Dialog() { return alert->Object(); }
    bool Shown() { return Dialog().ActiveSelf(); }
    float Alpha() { return alert->canvasGroup->alpha; }
    bool TapPlaying() {
        return ShellRun::Manager<Yamble::Audio::YSfxManager>()->IsSoundPlaying("tap");
    }
    // A press and a release at the point, a frame each, as a finger gives them.
    void TapAt(Engine::Vec2 at) {
        // A tap takes two frames, and the release has been handled by the time this returns. Tests
        // that time the fade count that frame.
        for (Kind kind : {Kind::Down, Kind::Up}) {
            run.rt.Inject({kind, -1, at});
            run.Frames(1);
        }
    }
    // Only the position is sent, so whatever lies at that point gets the tap, even when the object
    // passed in is hidden or covered.
    void Tap(const Engine::SceneObject& o) { TapAt(o.rect.Position()); }
    // Past the pulse: 0.28 s, and about a frame at each step's end.
    void Settle() {
        run.Seconds(kPulse);
        // The six extra frames absorb rounding at the ends of the pulse's steps. A failed ASSERT
        // leaves only this helper, not the calling test.
        ASSERT_TRUE(run.FramesUntil([&] { return !alert->IsTransitioning(); }, 6));
    }
    // Shown and settled, with no sound left playing.
    void ShowAndSettle(Options options) {
        alert->Show(std::move(options));
        Settle();
        // Showing an alert plays the tap sound itself. It has to end here, or a later TapPlaying()
        // could be hearing the show and not the button.
        ASSERT_TRUE(run.FramesUntil([&] { return !TapPlaying(); }));
    }
    // Without a label the dialog falls back to its own "Yes" or "No". The callback keeps a
    // reference to n, so n has to outlive the taps that may run it.
    Action Counting(int& n, std::optional<std::string> txt = std::nullopt) {
        return {std::move(txt), [&n] { ++n; }};
    }

    ShellRun run;
    // Not owned: the alert belongs to the run's engine object and stays the same across a scene
    // load.
    QDAlertSystem* alert = nullptr;
    // Goes up when closing begins, not when the fade ends, so it can be 1 while the dialog is
    // still active.
    int hides = 0;
};

}  // namespace

TEST_F(AlertTest, HiddenAtStartAndAboveTheScene) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(run.rt.scenes.Persistent().Roots().front().get(), &ShellRun::Engine()->Object());
    // The streamed front() is evaluated only when the check fails, so an empty error list is never
    // read.
    EXPECT_TRUE(run.rt.log.Errors().empty()) << run.rt.log.Errors().front();
}

TEST_F(AlertTest, AnOkAlertShowsOneButtonAndItsTapRunsTheCallbackThenFadesOut) {
    int oks = 0;
    alert->Show({"Oops!", "The bowl is full", Counting(oks, "OK"), std::nullopt});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(TapPlaying());
    EXPECT_EQ(alert->txtTitle->text, "Oops!");
    EXPECT_EQ(alert->txtContent->text, "The bowl is full");
    EXPECT_TRUE(alert->imgYes->Object().ActiveSelf());
    EXPECT_EQ(alert->txtYes->text, "OK");
    EXPECT_FALSE(alert->imgNo->Object().ActiveSelf());
    // The box squashes first: 0.09 s to (0.9, 1.1).
    run.Frames(5);
    const Engine::Vec3 scale = alert->box->rect.localScale;
    // At 60 frames a second, 0.09 s is 5.4 frames. After 5 of them x has gone 5/5.4 of the way
    // from 1 to 0.9, about 0.907, and y about 1.093.
    EXPECT_NEAR(scale.x, 1 - 0.1f * 5 / 5.4f, 0.005f);
    EXPECT_GT(scale.y, 1.05f);
    Settle();
    EXPECT_EQ(alert->box->rect.localScale.x, 1);
    // The show's own sound must be over, so that the sound heard after the tap is the tap's.
    ASSERT_TRUE(run.FramesUntil([&] { return !TapPlaying(); }));

    Tap(alert->imgYes->Object());
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(TapPlaying());
    // The options are cleared as soon as the tap is answered, while the object stays active for
    // the fade.
    EXPECT_FALSE(alert->curShowOptions.has_value());
    EXPECT_TRUE(Shown());
    run.Seconds(0.15f - 1 / 60.0f);  // the release's frame was the first of the fade
    // Half of 0.3 s leaves alpha at 0.5. One frame changes it by about 0.056, so the tolerance of
    // 0.03 allows roughly half a frame of error.
    EXPECT_NEAR(Alpha(), 0.5f, 0.03f);
    run.Seconds(0.15f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(oks, 1);
}

// An empty optional means no button, while an empty Action means a button with the default label.
// The label of a hidden button is not checked, so those cases leave it "".
struct ButtonCase {
    const char* name;
    std::optional<Action> yes, no;
    bool yesShown, noShown;
    const char* yesLabel;
    const char* noLabel;
    float loneX;  // of the one button shown; 0 when both are
};

class AlertButtons : public AlertTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(AlertButtons, EachOptionShowsItsButtonWithItsLabelOrTheDefault) {
    const ButtonCase& c = GetParam();
    // Another layout first, so stale labels and places would show.
    alert->Show({"", "", Action{"A", {}}, Action{"B", {}}});
    // A show during the pulse is ignored, and the checks would then read the first layout. Once
    // the pulse is over, a show on an open alert replaces it.
    Settle();
    alert->Show({"", "", c.yes, c.no});
    // No frame is run after the second show: buttons, labels and places have to be set within Show
    // itself.
    EXPECT_EQ(alert->imgYes->Object().ActiveSelf(), c.yesShown);
    EXPECT_EQ(alert->imgNo->Object().ActiveSelf(), c.noShown);
    if (c.yesShown) {
        EXPECT_EQ(alert->txtYes->text, c.yesLabel);
    }
    if (c.noShown) {
        EXPECT_EQ(alert->txtNo->text, c.noLabel);
    }
    const float yesX = alert->imgYes->Rect().anchoredPosition.x;
    const float noX = alert->imgNo->Rect().anchoredPosition.x;
    if (c.yesShown && c.noShown) {
        // With two buttons only their order is checked, Yes to the left of No. A lone button must
        // sit exactly at loneX.
        EXPECT_LT(yesX, noX);
    } else {
        EXPECT_EQ(c.yesShown ? yesX : noX, c.loneX);
    }
}

// The name field becomes part of the gtest name, so it must be unique here and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, AlertButtons,
    testing::Values(ButtonCase{"OkOnly", Action{"OK", {}}, std::nullopt, true, false, "OK", "", 0},
                    ButtonCase{"DefaultLabels", Action{}, Action{}, true, true, "Yes", "No", 0},
                    ButtonCase{"OwnLabels", Action{"Sure", {}}, Action{"Later", {}}, true, true,
                               "Sure", "Later", 0},
                    ButtonCase{"NoOnly", std::nullopt, Action{}, false, true, "", "No", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertTest, AShowWhileThePulseRunsIsIgnored) {
    int firstOks = 0, secondOks = 0;
    int shows = 0;
    alert->OnShow.Add([&](const Options&) { ++shows; });
    alert->Show({"First", "one", Counting(firstOks), std::nullopt});
    // Three frames are 0.05 s. With the two frames of the tap below, the test is about 0.083 s
    // into the 0.28 s pulse, so both the second show and the tap fall inside it.
    run.Frames(3);
    alert->Show({"Second", "two", Counting(secondOks), Action{}});
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(alert->curShowOptions->Title, "First");
    EXPECT_EQ(alert->txtTitle->text, "First");
    // The second options asked for a No button, so its absence shows that their layout was dropped
    // along with their texts.
    EXPECT_FALSE(alert->imgNo->Object().ActiveSelf());

    // A tap during the pulse is ignored too; once it is over the first options answer.
    Tap(alert->imgYes->Object());
    EXPECT_EQ(firstOks, 0);
    EXPECT_EQ(hides, 0);
    Settle();
    Tap(alert->imgYes->Object());
    EXPECT_EQ(firstOks, 1);
    EXPECT_EQ(secondOks, 0);
}

struct CloseCase {
    const char* name;
    const char* trigger;  // "dim" (a corner of the backdrop), "cross" or "no"
    bool withNo;
};

class AlertClose : public AlertTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(AlertClose, ACloseTriggerAnswersLikeTheNoButtonAndCloses) {
    const CloseCase& c = GetParam();
    int yeses = 0, noes = 0;
    // Without a No option the triggers must still close the alert, with no callback to run.
    ShowAndSettle({"Leave?", "", Counting(yeses),
                   c.withNo ? std::optional<Action>(Counting(noes)) : std::nullopt});
    const std::string trigger = c.trigger;
    if (trigger == "dim") TapAt({20, 20});
    if (trigger == "cross") Tap(*alert->closeTriggers[1]);
    if (trigger == "no") Tap(alert->imgNo->Object());
    EXPECT_EQ(noes, c.withNo ? 1 : 0);
    EXPECT_EQ(yeses, 0);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(TapPlaying());
    // The release's frame already began the fade, so the full duration leaves about a frame to
    // spare.
    run.Seconds(QDAlertSystem::kHideDuration);
    EXPECT_FALSE(Shown());
}

// The No button has no case without a No option, since it is hidden then.
INSTANTIATE_TEST_SUITE_P(Triggers, AlertClose,
                         testing::Values(CloseCase{"Backdrop", "dim", true},
                                         CloseCase{"BackdropWithoutNo", "dim", false},
                                         CloseCase{"Cross", "cross", true},
                                         CloseCase{"CrossWithoutNo", "cross", false},
                                         CloseCase{"NoButton", "no", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertTest, TapsOnTheBoxItselfDoNotClose) {
    int noes = 0;
    ShowAndSettle({"Hi", "text", Action{}, Counting(noes)});
    Tap(*alert->box);
    Tap(alert->txtContent->Object());
    EXPECT_EQ(hides, 0);
    // Checked besides the hide count, so that a fade begun without raising OnHide would also be
    // noticed.
    EXPECT_FALSE(alert->IsTransitioning());
}

TEST_F(AlertTest, TapsAndShowsDuringTheFadeAreIgnored) {
    int yeses = 0, noes = 0;
    ShowAndSettle({"Go?", "", Counting(yeses), Counting(noes)});
    Tap(alert->imgYes->Object());
    ASSERT_EQ(yeses, 1);
    ASSERT_TRUE(alert->IsTransitioning());
    // Three taps of two frames each, after the release's frame, bring the fade to 7 frames, about
    // 0.117 s of its 0.3 s. The show that follows therefore still falls inside it.
    Tap(alert->imgYes->Object());
    Tap(alert->imgNo->Object());
    TapAt({20, 20});
    alert->Show({"Again", "", Action{}, std::nullopt});
    EXPECT_EQ(yeses, 1);
    EXPECT_EQ(noes, 0);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(alert->curShowOptions.has_value());
    // Had the ignored show stopped or restarted the fade, the dialog would still be up after this
    // wait.
    run.Seconds(QDAlertSystem::kHideDuration);
    EXPECT_FALSE(Shown());
}

// A callback may chain the next question: it stays up instead of fading with the old one.
TEST_F(AlertTest, AnAlertShownFromATapCallbackStaysUp) {
    ShowAndSettle({"First", "",
                   Action{"OK",
                          [this] {
                              // This show has to be accepted although the tap is closing the first
                              // alert, unlike one made later in the fade.
                              alert->Show({"Second", "", Action{}, std::nullopt});
                          }},
                   std::nullopt});
    Tap(alert->imgYes->Object());
    // The wait covers the old fade and the new pulse, 0.58 s together, so a fade left over from
    // the first alert would have hidden the second by now.
    run.Seconds(QDAlertSystem::kHideDuration + kPulse);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(alert->txtTitle->text, "Second");
    ASSERT_TRUE(alert->curShowOptions.has_value());
    EXPECT_EQ(alert->curShowOptions->Title, "Second");
}

// Its callbacks belonged to the scene that is gone: the buttons only close it now.
TEST_F(AlertTest, TheDialogOutlivesASceneLoadAndStillCloses) {
    int oks = 0;
    ShowAndSettle({"Still here", "", Counting(oks), std::nullopt});
    Yamble::Core::YCoreExt::LoadScene(*ShellRun::Loader(), "Game");
    ASSERT_TRUE(run.FramesUntil([&] { return !ShellRun::Loader()->Object().ActiveSelf(); }));
    ASSERT_EQ(run.SceneName(), "Game");
    // Compared before further use: the pointer taken in SetUp is only good if the load kept the
    // same alert system.
    ASSERT_EQ(ShellRun::System<QDAlertSystem>(), alert);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(alert->txtTitle->text, "Still here");
    Tap(alert->imgYes->Object());
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(alert->IsTransitioning());  // fading out
    run.Seconds(QDAlertSystem::kHideDuration);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(run.rt.log.Errors().empty()) << run.rt.log.Errors().front();
}

TEST_F(AlertTest, AWarningHasOneOkButtonThatRunsItsCallback) {
    int oks = 0;
    // The helper sets the label "OK" itself; a Yes option without a label would read "Yes".
    Quendle::CommonUtils::Warning(alert, "No sugar", "Add some first", [&] { ++oks; });
    EXPECT_EQ(alert->txtTitle->text, "No sugar");
    EXPECT_EQ(alert->txtContent->text, "Add some first");
    EXPECT_EQ(alert->txtYes->text, "OK");
    EXPECT_FALSE(alert->imgNo->Object().ActiveSelf());
    Settle();
    Tap(alert->imgYes->Object());
    EXPECT_EQ(oks, 1);
}

TEST_F(AlertTest, AWarningWithoutAnAlertSystemIsLogged) {
    // The log line carries the title, which tells which warning was lost. The callback is empty,
    // so this test does not settle whether it runs.
    Quendle::CommonUtils::Warning(nullptr, "No sugar", "", [] {});
    EXPECT_TRUE(run.rt.log.Contains("warning \"No sugar\": no alert system to show it"));
}
