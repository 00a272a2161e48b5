// The rate-us prompt: every seventh scene change, never on Android; "close" brings it back
// seven changes later, "love" and "hate" end it for the run, and "love" opens the rating page
// only through the parental gate.
#include <gtest/gtest.h>

#include "../common/ShellServices.h"

using Engine::DevicePlatform;
using Testing::ShellServices;

namespace {

// Scene changes until the prompt shows, at most `limit`; 0 when it never does.
int ChangesUntilShown(ShellServices& shell, int limit) {
    // Counting starts at 1, so a result of 0 can't be mistaken for the first change. The count is
    // relative to this call, not to the start of the run.
    for (int i = 1; i <= limit; ++i) {
        shell.ChangeScene();
        if (ShellServices::RateUs().IsShowing()) return i;
    }
    return 0;
}

struct PlatformCase {
    const char* name;
    DevicePlatform platform;
    int shownAt;  // 0: never
};

class RateUsPlatformTest : public testing::TestWithParam<PlatformCase> {};

// The limit of 21 covers three rounds of seven, so the 0 expected on Android means that three
// chances passed without a prompt.
TEST_P(RateUsPlatformTest, ShowsAtTheSeventhSceneChangeExceptOnAndroid) {
    ShellServices shell(GetParam().platform);
    EXPECT_EQ(ChangesUntilShown(shell, 21), GetParam().shownAt);
    EXPECT_TRUE(shell.rt.log.Errors().empty()) << shell.rt.log.Errors().front();
}

// The lambda turns each case's `name` into the test's suffix, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(RateUs, RateUsPlatformTest,
                         testing::Values(PlatformCase{"Ios", DevicePlatform::Ios, 7},
                                         PlatformCase{"Desktop", DevicePlatform::Other, 7},
                                         PlatformCase{"Android", DevicePlatform::Android, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(RateUs, OnAndroidNothingShowsItEvenWhenAsked) {
    ShellServices shell(DevicePlatform::Android);
    shell.ChangeScene();
    // A direct request skips the counting of scene changes, so the platform alone is what keeps
    // the prompt hidden here.
    ShellServices::RateUs().Show(true);
    EXPECT_FALSE(ShellServices::RateUs().IsShowing());
}

// `button` is the last part of the object path that the test taps.
struct AnswerCase {
    const char* name;
    const char* button;  // under the prompt's panel
    bool comesBack;      // seven changes later
    bool asksTheGate;
};

class RateUsAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(RateUsAnswerTest, CloseOnlyHidesItLoveAndHateEndItForTheRun) {
    const AnswerCase& c = GetParam();
    ShellServices shell(DevicePlatform::Ios);
    ASSERT_EQ(ChangesUntilShown(shell, 7), 7);
    auto& rateUs = ShellServices::RateUs();
    shell.Tap(shell.Find(std::string("Engine/RateUs/Panel/") + c.button));
    EXPECT_FALSE(rateUs.IsShowing());
    // The flag is set by exactly those answers after which the prompt must not return.
    EXPECT_EQ(rateUs.StopRateUs.Value, !c.comesBack);
    EXPECT_EQ(ShellServices::Gate().IsShowing(), c.asksTheGate);
    EXPECT_TRUE(shell.Opened().empty());  // nothing opens before a grown-up answers
    // Love has left the gate open. Closing it unanswered brings all cases to the same state before
    // counting, and shows that love ends the prompt even when the gate isn't passed.
    ShellServices::Gate().Close();
    // The limit is two rounds. After "Close" the prompt returns on the seventh further change, the
    // fourteenth of the run.
    EXPECT_EQ(ChangesUntilShown(shell, 14), c.comesBack ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(RateUs, RateUsAnswerTest,
                         testing::Values(AnswerCase{"Close", "Close", true, false},
                                         AnswerCase{"Love", "Love", false, true},
                                         AnswerCase{"Hate", "Hate", false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(RateUs, LovePassedByAGrownUpOpensTheRatingPageOfThePlatform) {
    ShellServices shell(DevicePlatform::Ios);
    ASSERT_EQ(ChangesUntilShown(shell, 7), 7);
    shell.Tap(shell.Find("Engine/RateUs/Panel/Love"));
    shell.Answer();
    // Comparing the whole list also proves that nothing else was opened.
    EXPECT_EQ(shell.Opened(), std::vector<std::string>{
                                  "https://apps.apple.com/app/id0000000000?action=write-review"});
}

TEST(RateUs, WithoutARatingPageThePromptStaysOffAndTheSettingIsNamed) {
    ShellServices shell(DevicePlatform::Ios);
    // Replaces the settings with ones that have a rating link for Google only, while the shell
    // runs as iOS. This has to happen before the seventh change, when the prompt would be due.
    shell.rt.buildSettings.SetText(
        R"({ "links": { "rating": { "google": "https://g.example/r" } } })");
    // Two full rounds, so the prompt is not merely late.
    EXPECT_EQ(ChangesUntilShown(shell, 14), 0);
    EXPECT_TRUE(shell.rt.log.Contains("settings.json: links.rating.ios: missing"));
}

}  // namespace
