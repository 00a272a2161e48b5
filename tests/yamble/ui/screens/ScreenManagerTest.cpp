// Screens as a scene lays them out: the default one at start, switches with their show and
// hide tweens, the will/did reports, the stack, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "yamble/core/ISceneController.h"
#include "yamble/ui/screens/YScreen.h"
#include "yamble/ui/screens/YScreenManager.h"

namespace {

using Engine::SceneObject;
using Yamble::UI::HideState;
using Yamble::UI::ShowState;
using Yamble::UI::YScreen;
using Yamble::UI::YScreenManager;

// Runs YScreenManager on a scene built from JSON, in which main, Settings and plain sit under one
// UI object and the first two fade for 0.2 s. Load parses the scene and attaches recording
// listeners but leaves InitScreenManager to the test, so the reports of the start are caught and a
// test can still change the scene first. Settle then steps the manager by hand until the
// transition ends. The tests compare the recorded lines, the active objects and the stack. Heard
// empties the record it returns, so each comparison covers only what was reported since the last
// one.
class FakeStarter : public Yamble::Core::ISceneStarter {
  public:
    Yamble::Core::NoxEngine* Engine() const override { return nullptr; }
    Yamble::Core::StartSceneController& OnStartSceneController() override { return _start; }

  protected:
    std::size_t ControllerCount() const override { return 0; }
    Yamble::Core::ISceneController* LiveController(std::size_t) const override { return nullptr; }
    void AssertFound(bool) const override {}

  private:
    Yamble::Core::StartSceneController _start;
};

// A canvas-group fade over 0.2 s; a flipped one starts from the other end.
std::string Fade(const std::string& id, float alpha, bool flip = false) {
    // The duration has equal min and max, so each fade takes the same 0.2 s on every run; the
    // update counts in TransitionOrderTest rely on that.
    return R"({ "type": "TweenFade", "m_tweenData": { "m_id": ")" + id + R"(" }, "m_type": 1,
        "m_shouldFlipOnStart": )" +
           (flip ? "true" : "false") + R"(,
        "m_fadeData": [ { "m_alpha": )" +
           std::to_string(alpha) + R"(,
          "m_tween": { "m_timeData": { "duration": { "min": 0.2, "max": 0.2 } } } } ] })";
}

// Main (default) and Settings fade; Plain has no transition tweens; Settings' show tween is
// written in capitals and Main's hide tween with spaces around it.
std::string Scene(const std::string& manager) {
    // Settings carries its fades on the child Panel, so a screen has to look below its own object
    // to find them. The fade called "other" is there to be left out when the transition tweens are
    // collected.
    return R"({ "format": 1, "objects": [
      { "name": "UI", "components": [ )" +
           manager + R"( ], "children": [
        { "name": "Main", "components": [ { "type": "YScreen", "id": "main", "isDefault": true },
            )" +
           Fade("onshow", 1) + ", " + Fade(" OnHide ", 0) + R"( ] },
        { "name": "Settings", "components": [ { "type": "YScreen", "id": "Settings" } ],
          "children": [ { "name": "Panel", "components": [ )" +
           Fade("ONSHOW", 1, true) + ", " + Fade("onhide", 0) + ", " + Fade("other", 0.5f) +
           R"( ] } ] },
        { "name": "Plain", "components": [ { "type": "YScreen", "id": "plain" } ] }
      ] } ] })";
}

class ScreenManagerTest : public testing::Test {
  protected:
    // The manager's JSON is a parameter so that a test can set isStackable or transitionType. The
    // returned manager belongs to the loaded scene and is not set up yet: call InitScreenManager
    // before asking it for screens.
    YScreenManager& Load(const std::string& manager = R"({ "type": "YScreenManager" })") {
        EXPECT_TRUE(run.Load("Screens", Scene(manager)));
        EXPECT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
        YScreenManager& m = *Find("")->GetComponent<YScreenManager>();
        m.OnShow.Add([this](const YScreenManager::ShowEv& e) {
            // ScreenId comes out as the scene spells it, not as the caller did: asking for
            // "SETTINGS" is recorded as "Settings will show".
            heard.push_back(e.ScreenId + (e.IsWillShow() ? " will show" : " did show"));
        });
        m.OnHide.Add([this](const YScreenManager::HideEv& e) {
            heard.push_back(e.ScreenId + (e.IsWillHide() ? " will hide" : " did hide"));
        });
        return m;
    }
    // An empty name gives the UI object, which holds the manager; anything else is a path below
    // it, so "Settings/Panel" becomes "UI/Settings/Panel".
    SceneObject* Find(const std::string& child) {
        return run.rt.scenes.Active().Find(child.empty() ? "UI" : "UI/" + child);
    }
    bool Active(const std::string& child) { return Find(child)->ActiveSelf(); }
    // Updates of 0.05 s until the transition is over; how many it took.
    int Settle(YScreenManager& m) {
        int updates = 0;
        // The cap of 1000 updates, 50 s of manager time, makes a transition that never ends fail a
        // test instead of hanging it.
        while (m.IsTransitioning() && updates < 1000) {
            m.UpdateScreenManager(0.05f);
            ++updates;
        }
        return updates;
    }
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
    // Ids from the bottom of the stack to the top: showing plain over main gives main, plain.
    std::vector<std::string> Stack(const YScreenManager& m) {
        std::vector<std::string> out;
        for (YScreen* s : m.Showings()) out.push_back(s->id);
        return out;
    }

    Testing::HeadlessRun run;
    FakeStarter starter;
    std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

TEST_F(ScreenManagerTest, TheDefaultScreenIsShownAtSetUpAfterItsShowTweens) {
    YScreenManager& m = Load();
    m.InitScreenManager(starter);
    // The will report is raised inside InitScreenManager itself; the did report has to wait for
    // the updates made by Settle.
    EXPECT_EQ(Heard(), Lines{"main will show"});
    EXPECT_TRUE(Active("Main"));
    EXPECT_FALSE(Active("Settings"));
    EXPECT_FALSE(Active("Plain"));
    EXPECT_TRUE(m.IsTransitioning());
    // More than one update means that the fade was really played and not jumped to its end.
    EXPECT_GT(Settle(m), 1);
    EXPECT_EQ(Heard(), Lines{"main did show"});
    EXPECT_EQ(Find("Main")->GetComponent<Engine::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(Stack(m), Lines{"main"});
}

// Ids match trimmed and in any case; only the show and hide ids count as transitions.
TEST_F(ScreenManagerTest, ScreensCollectTheirTransitionTweensWhateverTheCase) {
    YScreenManager& m = Load();
    m.InitScreenManager(starter);
    EXPECT_EQ(m.GetScreen("main")->Tweens.size(), 2u);
    // Panel has three fades, "ONSHOW", "onhide" and "other"; the first two match once case is
    // ignored, which gives 2.
    EXPECT_EQ(m.GetScreen(" SETTINGS ")->Tweens.size(), 2u);
    EXPECT_TRUE(m.GetScreen("plain")->Tweens.empty());
    EXPECT_EQ(m.GetScreen("nope"), nullptr);
}

TEST_F(ScreenManagerTest, ShowingAnotherScreenHidesTheTopOneInTheSameTransition) {
    YScreenManager& m = Load();
    m.InitScreenManager(starter);
    Settle(m);
    // Throws away the reports of the start so that the next comparison sees the switch alone.
    Heard();
    EXPECT_TRUE(m.ShowScreen("SETTINGS"));
    EXPECT_EQ(Heard(), (Lines{"main will hide", "Settings will show"}));
    EXPECT_TRUE(Active("Main"));  // until its hide tweens are over
    EXPECT_TRUE(Active("Settings"));
    EXPECT_TRUE(m.IsTransitioning());
    // Settings' show fade aims at 1 and is flipped, so it starts at 0. The first reading is taken
    // before any update, which shows that ShowScreen itself puts the panel at the start value.
    auto alpha = [&] { return Find("Settings/Panel")->GetComponent<Engine::CanvasGroup>()->alpha; };
    EXPECT_EQ(alpha(), 0);  // its show fade has started
    Settle(m);
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(Heard(), (Lines{"main did hide", "Settings did show"}));
    EXPECT_FALSE(Active("Main"));
    EXPECT_TRUE(Active("Settings"));
    EXPECT_EQ(Stack(m), Lines{"Settings"});
}

TEST_F(ScreenManagerTest, SwitchesAreRefusedWhileATransitionRuns) {
    YScreenManager& m = Load();
    m.InitScreenManager(starter);
    // A refused request returns false, activates nothing and reports nothing. It is not queued
    // either: the caller has to ask again once the transition is over.
    EXPECT_FALSE(m.ShowScreen("plain"));
    EXPECT_FALSE(m.HideScreen("main"));
    EXPECT_FALSE(Active("Plain"));
    EXPECT_EQ(Heard(), Lines{"main will show"});
    Settle(m);
    EXPECT_TRUE(m.ShowScreen("plain"));  // a retry later is accepted
}

// One request made after main has settled. With show false it asks for the screen to be hidden,
// and heard lists only what is reported before the call returns, since no update follows.
struct RequestCase {
    const char* name;
    const char* id;
    bool show;
    bool accepted;
    Lines heard;
};

class ScreenRequestTest : public ScreenManagerTest,
                          public testing::WithParamInterface<RequestCase> {};

TEST_P(ScreenRequestTest, RequestsAfterTheStart) {
    const RequestCase& c = GetParam();
    YScreenManager& m = Load();
    m.InitScreenManager(starter);
    Settle(m);
    Heard();
    // ShowScreen with false as its second argument takes the hiding route, so the one call covers
    // both kinds of request.
    EXPECT_EQ(m.ShowScreen(c.id, c.show), c.accepted);
    EXPECT_EQ(Heard(), c.heard);
}

// The first three cases are refused: an id no screen has, a screen already shown and one already
// hidden. The others also vary spaces and capitals in the id. Case names become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ScreenManager, ScreenRequestTest,
    testing::Values(
        RequestCase{"UnknownId", "nope", true, false, {}},
        RequestCase{"ShowingTheShownScreen", "main", true, false, {}},
        RequestCase{"HidingAHiddenScreen", "settings", false, false, {}},
        // Without tweens, will and did follow at once; the hide of main is still running.
        RequestCase{"AScreenWithoutTweensReportsBothStepsAtOnce",
                    " Plain",
                    true,
                    true,
                    {"main will hide", "plain will show", "plain did show"}},
        RequestCase{"HidingTheShownScreen", "MAIN", false, true, {"main will hide"}}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// Hiding always pops the top of the stack, whichever screen was hidden.
TEST_F(ScreenManagerTest, HidingAScreenBelowTheTopPopsTheTop) {
    YScreenManager& m = Load(R"({ "type": "YScreenManager", "isStackable": true })");
    m.InitScreenManager(starter);
    Settle(m);
    EXPECT_TRUE(m.ShowScreen("plain"));
    EXPECT_TRUE(Active("Main"));  // stackable: nothing is hidden
    EXPECT_EQ(Stack(m), (Lines{"main", "plain"}));
    // Main is hidden, yet plain is what leaves the stack: main, plain becomes main.
    EXPECT_TRUE(m.HideScreen("main"));
    Settle(m);
    EXPECT_FALSE(Active("Main"));
    EXPECT_TRUE(Active("Plain"));
    EXPECT_EQ(Stack(m), Lines{"main"});
}

// A fade of 0.2 s in steps of 0.05 s is 4 updates by plain division, and two in a row are 8. The
// ranges, 5 to 7 and 10 to 13, leave room for extra updates around the tweens. They do not
// overlap, so running in the wrong order fails either case.
struct OrderCase {
    const char* name;
    int transitionType;
    int minUpdates, maxUpdates;  // of the main to settings switch
};

class TransitionOrderTest : public ScreenManagerTest,
                            public testing::WithParamInterface<OrderCase> {};

// Two fades of 0.2 s each: together about 0.2 s, one after the other about 0.4 s.
TEST_P(TransitionOrderTest, HideAndShowRunTogetherOrOneAfterTheOther) {
    const OrderCase& c = GetParam();
    YScreenManager& m = Load(R"({ "type": "YScreenManager", "transitionType": )" +
                             std::to_string(c.transitionType) + " }");
    m.InitScreenManager(starter);
    Settle(m);
    Heard();
    ASSERT_TRUE(m.ShowScreen("settings"));
    const int updates = Settle(m);
    EXPECT_GE(updates, c.minUpdates);
    EXPECT_LE(updates, c.maxUpdates);
    // The order of the reports is the same for both transition types: both will reports come
    // first, even when the show tweens wait for the hide tweens. Only the number of updates tells
    // the types apart.
    EXPECT_EQ(Heard(), (Lines{"main will hide", "Settings will show", "main did hide",
                              "Settings did show"}));
}

INSTANTIATE_TEST_SUITE_P(ScreenManager, TransitionOrderTest,
                         testing::Values(OrderCase{"Simultaneous", 0, 5, 7},
                                         OrderCase{"StepByStep", 1, 10, 13}),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScreenManagerTest, AScreenHearsOnlyItsOwnSteps) {
    YScreenManager& m = Load();
    YScreen& settings = *Find("Settings")->GetComponent<YScreen>();
    Lines own;
    // OnWillShow is subscribed before OnShow, yet "show 0" is expected ahead of "will show". The
    // order therefore comes from how the screen raises its events, the one carrying the state
    // first, and not from the order of subscription.
    settings.OnWillShow.Add([&] { own.push_back("will show"); });
    settings.OnDidShow.Add([&] { own.push_back("did show"); });
    settings.OnShow.Add(
        [&](ShowState s) { own.push_back(s == ShowState::DidShow ? "show 1" : "show 0"); });
    settings.OnWillHide.Add([&] { own.push_back("will hide"); });
    settings.OnDidHide.Add([&] { own.push_back("did hide"); });
    settings.OnHide.Add(
        [&](HideState s) { own.push_back(s == HideState::DidHide ? "hide 1" : "hide 0"); });
    m.InitScreenManager(starter);
    Settle(m);
    EXPECT_TRUE(own.empty());  // main's start is not settings' business
    m.ShowScreen("settings");
    Settle(m);
    // The Settle before this is needed, because a hide asked for during the show would be refused.
    m.HideScreen("settings");
    Settle(m);
    EXPECT_EQ(own, (Lines{"show 0", "will show", "show 1", "did show", "hide 0", "will hide",
                          "hide 1", "did hide"}));
    // Settings was not the default screen, so these links are made for a screen whether or not it
    // is shown at the start.
    EXPECT_EQ(settings.SceneStarter(), &starter);
    EXPECT_EQ(settings.ScreenManager(), &m);
}

TEST_F(ScreenManagerTest, ADuplicateIdIsLoggedAndTheSecondScreenLeftOut) {
    YScreenManager& m = Load();
    // The id is changed after Load, which expects an empty error log, and before
    // InitScreenManager, which reads the ids. Trimmed and without regard to case, "MAIN " equals
    // "main".
    Find("Plain")->GetComponent<YScreen>()->id = "MAIN ";
    m.InitScreenManager(starter);
    ASSERT_EQ(run.rt.log.Errors().size(), 1u);
    EXPECT_NE(run.rt.log.Errors()[0].find("two screens have the id"), std::string::npos);
    // The screen found first keeps the id, and it still opens as the default.
    EXPECT_EQ(m.GetScreen("main"), Find("Main")->GetComponent<YScreen>());
    EXPECT_EQ(Heard(), Lines{"main will show"});
}

// ---------------------------------------------------------------------------------------
// Pieces that belong to the manager or to one screen.

class Piece : public Engine::Component,
              public YScreenManager::IScreenObject,
              public YScreen::IScreenComponent {
  public:
    // One component takes both roles, and each role writes to its own fields, so a test can tell
    // calls made by the manager from calls made by the screen.
    void InitScreenObject(YScreenManager& m) override { manager = &m; }
    void UpdateScreenObject(float dt) override { managerTime += dt; }
    void InitScreenComponent(YScreen& s) override { screen = &s; }
    void UpdateScreenComponent(float dt) override { screenTime += dt; }

    YScreenManager* manager = nullptr;
    YScreen* screen = nullptr;
    float managerTime = 0, screenTime = 0;
};

TEST_F(ScreenManagerTest, PiecesAreSetUpAndUpdatedWhetherTheirScreenShowsOrNot) {
    YScreenManager& m = Load();
    // Pieces are added before InitScreenManager so that they are there when it sets them up. This
    // one sits on a child of a screen that is not shown.
    Piece& hiddenPiece = Find("Settings/Panel")->AddComponent<Piece>();
    Piece& destroyed = Find("Plain")->AddComponent<Piece>();
    m.InitScreenManager(starter);
    EXPECT_EQ(hiddenPiece.manager, &m);
    EXPECT_EQ(hiddenPiece.screen, Find("Settings")->GetComponent<YScreen>());
    Find("Plain")->Destroy();
    run.Frames(1);  // gone at the end of the frame; the manager skips it from then on
    (void)destroyed;
    m.UpdateScreenManager(0.25f);
    m.UpdateScreenManager(0.25f);
    // Two updates of 0.25 s make 0.5 s in each role, so each update arrives exactly once per role.
    // The frame run earlier adds nothing: here the manager moves only when UpdateScreenManager is
    // called.
    EXPECT_FLOAT_EQ(hiddenPiece.managerTime, 0.5f);
    EXPECT_FLOAT_EQ(hiddenPiece.screenTime, 0.5f);
    EXPECT_FALSE(m.ShowScreen("plain"));
}

}  // namespace
