// The tab view: one bar and one content cloned per tab, models handed out in order, one tab
// shown at a time, every call to the bar before the content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "yamble/core/ISceneController.h"
#include "yamble/ui/tabs/TabController.h"

namespace {

using Yamble::UI::TabController;

// Checks TabController with bars and contents that write each call they get, with their part and
// index, into one list shared by both, so the order between them can be compared as a single
// string. The fixture builds a template of each and the config naming them; the controller clones
// them when constructed, then Activate hands out models, ChangeTab switches and Update passes time
// on. The list is static and outlives a test, so the fixture's constructor clears it, and Said
// empties it after each reading.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Base is the bar or the content interface, so both sides record in the same way but remain
// different types. The test with a wrong template depends on that difference.
template <class Base>
struct Recording : Engine::Component, Base {
    std::string part = "?";  // "bar" or "content", set by the template
    // Stays -1 until InitTab; every later line carries the index given there.
    int idx = -1;
    void InitTab(Yamble::Core::ISceneStarter&, TabController<std::string>&, int i) override {
        idx = i;
        Say("init");
    }
    // A tab that gets no model is recorded as "none".
    void SetTabData(const std::optional<std::string>& model) override {
        Say("data(" + model.value_or("none") + ")");
    }
    void OnTabShow(bool flag) override { Say(flag ? "show" : "hide"); }
    void UpdateTab(float) override { Say("update"); }
    void Say(const std::string& what) {
        Heard().push_back(part + std::to_string(idx) + " " + what);
    }

    template <class F>
    static void Describe(F& f) {
        // The fixture sets part only on the templates, yet the clones report as "bar0" or
        // "content0": the value of this field travels with the clone.
        f.Field("part", &Recording::part);
    }
};
using Bar = Recording<Yamble::UI::ITabBar<std::string>>;
using Content = Recording<Yamble::UI::ITabContent<std::string>>;

// Fills the starter parameter that the controller and InitTab require; it offers no engine and no
// controllers.
struct NoStarter : Yamble::Core::ISceneStarter {
    Yamble::Core::NoxEngine* Engine() const override { return nullptr; }
    Yamble::Core::StartSceneController& OnStartSceneController() override { return onStart; }
    std::size_t ControllerCount() const override { return 0; }
    Yamble::Core::ISceneController* LiveController(std::size_t) const override { return nullptr; }
    void AssertFound(bool) const override {}
    Yamble::Core::StartSceneController onStart;
};

class TabControllerTest : public testing::Test {
  protected:
    // Runs once, before the first fixture is constructed, because the constructor looks both types
    // up by name and dereferences the result.
    static void SetUpTestSuite() {
        Engine::ComponentTypes::Register<Bar>("TestTabBar");
        Engine::ComponentTypes::Register<Content>("TestTabContent");
    }
    TabControllerTest() {
        Heard().clear();
        Engine::SceneObject& root = run.rt.scenes.Active().CreateRoot("Tabs");
        Engine::SceneObject& templates = root.CreateChild("Templates");
        templates.SetActive(false);
        templates.CreateChild("Bar").AddComponent(*Engine::ComponentTypes::Find("TestTabBar"));
        templates.CreateChild("Content").AddComponent(
            *Engine::ComponentTypes::Find("TestTabContent"));
        templates.Find("Bar")->GetComponent<Bar>()->part = "bar";
        templates.Find("Content")->GetComponent<Content>()->part = "content";
        // The clones get parents of their own, apart from the templates, so ChildCount counts
        // clones alone.
        config.rootBar = &root.CreateChild("Bars");
        config.rootContent = &root.CreateChild("Contents");
        config.barTemplate = templates.Find("Bar");
        config.contentTemplate = templates.Find("Content");
    }

    std::string Said() {
        std::string out;
        for (const auto& l : Heard()) out += (out.empty() ? "" : ", ") + l;
        Heard().clear();
        return out;
    }

    Testing::HeadlessRun run;
    NoStarter starter;
    Yamble::UI::TabConfig config;
};

TEST_F(TabControllerTest, BuildsOneBarAndOneContentPerTabAndShowsNothingYet) {
    TabController<std::string> tabs(starter, config, 2);
    // Tabs are built one at a time, bar then content, rather than all the bars first. No show or
    // hide is sent, and the index -1 means that no tab is current.
    EXPECT_EQ(Said(), "bar0 init, content0 init, bar1 init, content1 init");
    EXPECT_EQ(config.rootBar->ChildCount(), 2u);
    EXPECT_EQ(config.rootContent->ChildCount(), 2u);
    EXPECT_EQ(tabs.CurIndex(), -1);
}

TEST_F(TabControllerTest, FewerModelsThanTabsLeaveTheLastTabsWithoutOne) {
    TabController<std::string> tabs(starter, config, 3);
    std::vector<int> changes;
    tabs.OnChangeTab.Add([&](int i) { changes.push_back(i); });
    Said();
    tabs.Activate({"sound", "about"});
    // All tabs get their data before any is shown or hidden. With two models for three tabs, tab 2
    // is still told, with an empty model.
    EXPECT_EQ(Said(),
              "bar0 data(sound), content0 data(sound), bar1 data(about), content1 data(about), "
              "bar2 data(none), content2 data(none), "
              "bar0 show, content0 show, bar1 hide, content1 hide, bar2 hide, content2 hide");
    EXPECT_EQ(changes, std::vector<int>{0});

    // Again: new data, but tab 0 is current already, so nothing is shown or raised.
    tabs.Activate({"x"});
    // One model for three tabs: tab 1 had "about" and is now told "none", so no model from the
    // earlier call lingers.
    EXPECT_EQ(Said(),
              "bar0 data(x), content0 data(x), bar1 data(none), content1 data(none), "
              "bar2 data(none), content2 data(none)");
    EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(TabControllerTest, ChangingToTheCurrentTabDoesNothingAndAnIndexOutsideHidesAll) {
    TabController<std::string> tabs(starter, config, 2);
    std::vector<int> changes;
    tabs.OnChangeTab.Add([&](int i) { changes.push_back(i); });
    tabs.ChangeTab(1);
    Said();
    tabs.ChangeTab(1);
    EXPECT_EQ(Said(), "");
    // With two tabs, 5 is neither clamped nor refused: it becomes the current index, matches no
    // tab, so all are hidden, and OnChangeTab reports 5.
    tabs.ChangeTab(5);
    EXPECT_EQ(Said(), "bar0 hide, content0 hide, bar1 hide, content1 hide");
    EXPECT_EQ(changes, (std::vector<int>{1, 5}));
    // Updates reach the tabs even while all of them are hidden.
    tabs.Update(0.1f);
    EXPECT_EQ(Said(), "bar0 update, content0 update, bar1 update, content1 update");
}

TEST_F(TabControllerTest, WithNoTabsActivateOnlyMakesTabZeroCurrent) {
    TabController<std::string> tabs(starter, config, 0);
    std::vector<int> changes;
    tabs.OnChangeTab.Add([&](int i) { changes.push_back(i); });
    // Moving from -1 to 0 counts as a change, so the event is raised although there is no tab 0.
    tabs.Activate({"sound"});
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(tabs.CurIndex(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
    EXPECT_EQ(tabs.Count(), 0);
}

TEST_F(TabControllerTest, ATemplateWithoutItsTabPartIsLoggedAndMakesNoTabs) {
    config.contentTemplate = config.barTemplate;  // a bar where the content should be
    TabController<std::string> tabs(starter, config, 2);
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_TRUE(run.rt.log.Contains("has no tab content of the controller's model type"));
    // Destroyed objects leave their parent at the end of a frame, so the children are counted only
    // after one has run.
    run.Frames(1);
    EXPECT_EQ(config.rootBar->ChildCount(), 0u);  // the lone bar went too
    EXPECT_EQ(config.rootContent->ChildCount(), 0u);
    // Nothing is compared after these calls; they only have to run through with no tabs.
    tabs.Activate({"sound"});
    tabs.Update(0.1f);
}

// A tab whose clone is destroyed with its scene piece is left out; the others go on.
TEST_F(TabControllerTest, ATabWhoseCloneHasGoneIsLeftOut) {
    TabController<std::string> tabs(starter, config, 2);
    // Only the content of tab 0 goes. Its bar is still there but gets no calls either, since a tab
    // is left out as a pair.
    config.rootContent->Child(0)->Destroy();
    run.Frames(1);
    Said();
    tabs.Activate({"a", "b"});
    // Tab 1 keeps its index and takes the second model, "b"; the tabs are not renumbered. It is
    // hidden because Activate makes tab 0 current, even though that tab is gone.
    EXPECT_EQ(Said(), "bar1 data(b), content1 data(b), bar1 hide, content1 hide");
}

}  // namespace
