// The parental gate in front of every link that leaves the app: only the written order of
// taps opens the page; wrong taps, random taps and closing open nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "ShellServices.h"
#include "engine/scene/SceneChecker.h"

using Testing::ShellServices;

namespace {

const std::string kPrivacyPage = "https://quendle.example/privacy/dunkora";

class ParentalGateTest : public testing::Test {
  protected:
    void SetUp() override {
        shell.ChangeScene(Testing::kPrivacyButton);
        privacy = &shell.Find("Canvas/Privacy");
    }
    // The privacy button, pressed and released on it.
    void TapPrivacy() { shell.Tap(*privacy); }
    Engine::SceneObject& Circle(int number) {
        return *ShellServices::Gate().circles[std::size_t(number - 1)];
    }

    ShellServices shell;
    Engine::SceneObject* privacy = nullptr;
};

TEST_F(ParentalGateTest, AGrownUpWhoTapsTheWrittenOrderOpensThePageOnce) {
    auto& gate = ShellServices::Gate();
    TapPrivacy();
    ASSERT_TRUE(gate.IsShowing());
    EXPECT_TRUE(shell.Opened().empty());
    const std::vector<int> task = gate.Task();
    ASSERT_EQ(task.size(), 4u);
    EXPECT_EQ(std::set<int>(task.begin(), task.end()).size(), 4u);  // four different circles
    EXPECT_EQ(gate.txtTask->text,
              "Tap " + std::to_string(task[0]) + ", then " + std::to_string(task[1]) + ", then " +
                  std::to_string(task[2]) + ", then " + std::to_string(task[3]));
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Circle(n).GetComponentInChildren<Engine::Text>()->text, std::to_string(n));

    shell.Answer();
    EXPECT_FALSE(gate.IsShowing());
    EXPECT_EQ(shell.Opened(), std::vector<std::string>{kPrivacyPage});
    shell.Seconds(1);
    EXPECT_EQ(shell.Opened().size(), 1u);
    EXPECT_TRUE(shell.rt.log.Errors().empty()) << shell.rt.log.Errors().front();
}

TEST_F(ParentalGateTest, TheCirclesAreDealtToNewPlacesAndANewOrderEachTime) {
    auto& gate = ShellServices::Gate();
    std::set<std::vector<int>> orders;
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < 12; ++i) {
        TapPrivacy();
        orders.insert(gate.Task());
        for (int n = 1; n <= 5; ++n) {
            const Engine::Vec2 at = Circle(n).rect.anchoredPosition;
            places.insert({int(at.x), int(at.y)});
        }
        shell.Answer();
    }
    EXPECT_GT(orders.size(), 3u);
    EXPECT_GT(places.size(), 12u);
    EXPECT_EQ(shell.Opened().size(), 12u);
}

struct WrongCase {
    const char* name;
    std::vector<int> taps;  // indices into the task (0 first); negative: the circle not asked for
    bool close;             // then the close button
    bool rests;             // a wrong answer rests the gate; closing does not
};

// The one circle of five that a task of four leaves out.
int NotAsked(const std::vector<int>& task) {
    for (int n = 1; n <= 5; ++n)
        if (std::find(task.begin(), task.end(), n) == task.end()) return n;
    return 0;
}

class WrongInputTest : public ParentalGateTest, public testing::WithParamInterface<WrongCase> {};

TEST_P(WrongInputTest, OpensNothing) {
    const WrongCase& c = GetParam();
    auto& gate = ShellServices::Gate();
    TapPrivacy();
    const std::vector<int> task = gate.Task();
    for (int t : c.taps) shell.Tap(Circle(t >= 0 ? task[std::size_t(t)] : NotAsked(task)));
    if (c.close) shell.Tap(shell.Find("Engine/Systems/ParentalGate/Panel/Close"));
    EXPECT_FALSE(gate.IsShowing());
    EXPECT_EQ(gate.IsResting(), c.rests);
    shell.Seconds(1);
    EXPECT_TRUE(shell.Opened().empty());
    // The scene below never heard the taps: the gate covers it.
    EXPECT_TRUE(privacy->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Gate, WrongInputTest,
    testing::Values(WrongCase{"SecondFirst", {1}, false, true},
                    WrongCase{"LastFirst", {2}, false, true},
                    WrongCase{"RightThenWrong", {0, 2}, false, true},
                    WrongCase{"RightRightThenTheFirstAgain", {0, 1, 0}, false, true},
                    WrongCase{"AllButTheLastThenACircleNotAsked", {0, 1, 2, -100}, false, true},
                    WrongCase{"TheSameCircleThrice", {0, 0, 0}, false, true},
                    WrongCase{"CloseAtOnce", {}, true, false},
                    WrongCase{"CloseHalfWay", {0, 1}, true, false}),
    [](const testing::TestParamInfo<WrongCase>& i) { return std::string(i.param.name); });

// A wrong answer rests the gate: asked again, it says to wait and shows no circles; the
// circles come back once the rest is over, and the next wrong answer rests it twice as long.
TEST_F(ParentalGateTest, AWrongAnswerRestsTheGateLongerEachTime) {
    auto& gate = ShellServices::Gate();
    for (float rest : {10.0f, 20.0f}) {
        TapPrivacy();
        shell.Tap(Circle(gate.Task()[1]));
        ASSERT_TRUE(gate.IsResting());
        TapPrivacy();
        ASSERT_TRUE(gate.IsShowing());
        EXPECT_EQ(gate.txtTask->text, "Try again in a moment.");
        EXPECT_FALSE(Circle(1).ActiveSelf());
        shell.Tap(Circle(1).rect.Position());  // nothing there to tap
        EXPECT_TRUE(gate.IsShowing());
        shell.Seconds(rest - 1.5f);
        EXPECT_TRUE(gate.IsResting());
        shell.Seconds(1.5f);
        EXPECT_FALSE(gate.IsResting());
        EXPECT_TRUE(Circle(1).ActiveSelf());
        EXPECT_NE(gate.txtTask->text, "Try again in a moment.");
        shell.Tap(shell.Find("Engine/Systems/ParentalGate/Panel/Close"));
    }
    // A pass brings the rest back to its start.
    TapPrivacy();
    shell.Answer();
    TapPrivacy();
    shell.Tap(Circle(gate.Task()[2]));
    shell.Seconds(10.1f);
    EXPECT_FALSE(gate.IsResting());
    EXPECT_EQ(shell.Opened().size(), 1u);
}

// A child at the screen: taps on random circles, on the link, on the close button and
// anywhere at all, for minutes. Nothing ever opens.
TEST_F(ParentalGateTest, RandomTapsNeverOpenAPage) {
    auto& gate = ShellServices::Gate();
    std::mt19937 random(20240611);
    const Engine::Vec2 screen = shell.rt.ScreenSize();
    int asked = 0, circleTaps = 0;
    for (int i = 0; i < 1500; ++i) {
        switch (random() % 6) {
            case 0:
                asked += !gate.IsShowing();
                TapPrivacy();
                break;
            case 1:
                shell.Tap(shell.Find("Engine/Systems/ParentalGate/Panel/Close"));
                break;
            case 2:
                shell.Tap({float(random() % int(screen.x)), float(random() % int(screen.y))});
                break;
            default:
                circleTaps += gate.IsShowing() && !gate.IsResting();
                shell.Tap(Circle(int(random() % 5) + 1));
        }
        shell.Frames(int(random() % 30));
    }
    EXPECT_TRUE(shell.Opened().empty());
    // The child did get at the circles, again and again; each wrong answer rests the gate.
    EXPECT_GT(asked, 50);
    EXPECT_GT(circleTaps, 8);
}

TEST(ParentalGate, TheSettingTurnsItOff) {
    ShellServices off;
    off.rt.buildSettings.SetText(R"({ "parentalGate": false,
        "links": { "privacy": "https://quendle.example/privacy" } })");
    off.ChangeScene(Testing::kPrivacyButton);
    off.Tap(off.Find("Canvas/Privacy"));
    EXPECT_FALSE(ShellServices::Gate().IsShowing());
    EXPECT_EQ(off.Opened(), std::vector<std::string>{"https://quendle.example/privacy"});
}

TEST(ParentalGate, AMalformedSwitchIsReportedAndKeepsTheGateOn) {
    ShellServices odd;
    odd.rt.buildSettings.SetText(
        R"({ "parentalGate": "no", "links": { "privacy": "https://a.example/p" } })");
    odd.ChangeScene(Testing::kPrivacyButton);
    EXPECT_TRUE(odd.rt.log.Contains("settings.json: parentalGate: expected true or false"));
    odd.Tap(odd.Find("Canvas/Privacy"));
    EXPECT_TRUE(ShellServices::Gate().IsShowing());
    EXPECT_TRUE(odd.Opened().empty());
}

// The opener's own rules still hold: only http and https pages, never through a shell.
TEST_F(ParentalGateTest, APageThatIsNoWebPageIsRefusedWithoutAsking) {
    EXPECT_FALSE(Quendle::QDParentalGate::OpenLink("file:///etc/passwd"));
    EXPECT_FALSE(Quendle::QDParentalGate::OpenLink("https://a.example/x; rm -rf ~"));
    EXPECT_FALSE(ShellServices::Gate().IsShowing());
    EXPECT_TRUE(shell.rt.log.Contains("only http and https pages open"));
    EXPECT_FALSE(Quendle::QDParentalGate::OpenLink(""));
    EXPECT_FALSE(ShellServices::Gate().IsShowing());
    EXPECT_TRUE(shell.Opened().empty());
}

TEST_F(ParentalGateTest, AnAnswerForAnOwnerThatHasGoneRunsNothing) {
    auto& gate = ShellServices::Gate();
    int ran = 0;
    {
        Engine::Lifetime owner;
        gate.Ask(owner, [&] { ++ran; });
    }
    shell.Answer();
    EXPECT_EQ(ran, 0);
    Engine::Lifetime owner;
    gate.Ask(owner, [&] { ++ran; });
    shell.Answer();
    EXPECT_EQ(ran, 1);
}

TEST(ParentalGate, WithoutAGateOnTheEngineNoLinkOpens) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Bare", R"({ "format": 1, "objects": [
        { "name": "Engine", "components": [{ "type": "NoxEngine" }] }] })"));
    EXPECT_FALSE(Quendle::QDParentalGate::OpenLink("https://a.example/p"));
    EXPECT_TRUE(
        run.rt.log.Contains("no parental gate on the engine: https://a.example/p stays closed"));
    EXPECT_TRUE(run.rt.urls.Opened().empty());
}

// Every page the app opens goes through the gate: no other code hands a URL to the opener.
TEST(ParentalGate, IsTheOnlyCodeThatOpensAPage) {
    const std::regex opens(R"(urls\s*\.\s*Open\s*\()");
    std::vector<std::string> openers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        if (std::regex_search(text.str(), opens)) openers.push_back(entry.path().string());
    }
    EXPECT_EQ(openers, std::vector<std::string>{"src/quendle/common/QDParentalGate.cpp"});
}

TEST(ParentalGate, AGateWithoutCirclesIsASceneProblem) {
    Testing::HeadlessRun run;
    EXPECT_EQ(
        Engine::CheckSceneText("objects/Gate.object.json", R"({ "format": 1, "objects": [
        { "name": "Gate", "components": [{ "type": "QDParentalGate" }] }] })",
                               &run.rt.resources),
        std::vector<std::string>{"objects/Gate.object.json: Gate: QDParentalGate: no circles: "
                                 "a grown-up could never get through"});
}

}  // namespace
