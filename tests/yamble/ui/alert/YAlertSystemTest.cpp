// The framework's alert service: Show hands its options to the listening views and keeps
// them as current; the views of a scene stop hearing it once another scene has loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/ui/alert/YAlertSystem.h"

using Yamble::UI::YAlertSystem;

namespace {

std::vector<std::string> g_heard;

YAlertSystem* Alert() {
    auto* engine = Yamble::Core::NoxEngine::Instance();
    return engine ? engine->GetSystem<YAlertSystem>() : nullptr;
}

// A view of the first scene. It subscribes on waking, before the scene's load is reported,
// and without binding to its own life: only the system's drop can silence it.
struct ViewProbe : Engine::Component {
    void Awake() override {
        YAlertSystem* alert = Alert();
        if (!alert) return;
        alert->OnShow.Add([](const YAlertSystem::ShowOptions& o) { g_heard.push_back(o.Title); });
        alert->OnHide.Add([] { g_heard.push_back("hide"); });
    }
};

const char* kFirst = R"({"format": 1, "objects": [
  { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@T/Alert"] }] },
  { "name": "T", "active": false, "children": [
      { "name": "Alert", "components": [{ "type": "YAlertSystem" }] } ] },
  { "name": "View", "components": [{ "type": "TestAlertViewProbe" }] } ]})";
const char* kSecond = R"({"format": 1, "objects": [{ "name": "Other" }]})";

class YAlertSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::ComponentTypes::Register<ViewProbe>("TestAlertViewProbe");
        g_heard.clear();
        ASSERT_TRUE(run.Load("First", kFirst));
        run.Frames(1);
        alert = Alert();
        ASSERT_NE(alert, nullptr);
    }
    Testing::HeadlessRun run;
    YAlertSystem* alert = nullptr;
};

}  // namespace

TEST_F(YAlertSystemTest, ShowKeepsTheOptionsAndTellsTheViewsOfTheFirstScene) {
    bool tapped = false;
    alert->Show({"Oops", "No more dough", YAlertSystem::ActionOptions{"OK", [&] { tapped = true; }},
                 std::nullopt});
    ASSERT_TRUE(alert->curShowOptions.has_value());
    EXPECT_EQ(alert->curShowOptions->Content, "No more dough");
    ASSERT_TRUE(alert->curShowOptions->YesOption.has_value());
    EXPECT_EQ(alert->curShowOptions->YesOption->Txt, "OK");
    alert->curShowOptions->YesOption->OnTap();
    EXPECT_TRUE(tapped);
    EXPECT_FALSE(alert->curShowOptions->NoOption.has_value());
    alert->Hide();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Oops", "hide"}));
}

TEST_F(YAlertSystemTest, AfterASceneChangeTheOldViewsAreNoLongerCalledAndNewOnesAre) {
    // A dialog still up keeps its words but not the old scene's callbacks.
    alert->Show({"Bye", "", YAlertSystem::ActionOptions{"OK", [] {}},
                 YAlertSystem::ActionOptions{std::nullopt, [] {}}});
    g_heard.clear();
    ASSERT_TRUE(run.Load("Second", kSecond));
    run.Frames(1);
    ASSERT_TRUE(alert->curShowOptions.has_value());
    EXPECT_EQ(alert->curShowOptions->YesOption->Txt, "OK");
    EXPECT_FALSE(alert->curShowOptions->YesOption->OnTap);
    EXPECT_FALSE(alert->curShowOptions->NoOption->OnTap);
    ASSERT_EQ(Alert(), alert);
    alert->OnShow.Add(
        [](const YAlertSystem::ShowOptions& o) { g_heard.push_back("new " + o.Title); });
    alert->Show({"Hello", "", std::nullopt, std::nullopt});
    alert->Hide();
    EXPECT_EQ(g_heard, std::vector<std::string>{"new Hello"});
    EXPECT_EQ(alert->curShowOptions->Title, "Hello");
}
