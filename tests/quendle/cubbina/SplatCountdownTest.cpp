// The splat game's countdown and clock, as the player sees and hears them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplatRig.h"

using SplatTesting::SplatRig;

namespace {

constexpr const char* kCountdown = "Canvas/Countdown";
constexpr const char* kTime = "Canvas/Hud/Time/Value";

bool CountdownShown(const SplatRig& rig) {
    const auto* text = rig.Get<Engine::Text>(kCountdown);
    return text && text->enabled && rig.Active(kCountdown);
}

}  // namespace

// Each whole second left shows its number; half a second later it dings. A number shown for
// less than that never dings. The countdown ends before 0 is reached at 60 frames a second.
TEST(SplatCountdown, EachNumberShowsAndDingsHalfASecondLater) {
    struct Case {
        const char* name;
        float countdownSec;
        std::vector<std::string> numbers;
        std::vector<bool> dings;  // per number
    };
    const Case cases[] = {
        {"the shipped 3 s", 3, {"3", "2", "1"}, {true, true, true}},
        {"2.3 s: the 3 lasts 0.3 s", 2.3f, {"3", "2", "1"}, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplatRig rig;
        rig.Launch([&](SplatRig& r) { r.Game()->countdownSec = c.countdownSec; });
        ASSERT_NE(rig.Game(), nullptr);
        std::vector<std::string> numbers;
        std::vector<int> shownAt, dingAt;
        int dingsBefore = 0;
        for (int frame = 1; !rig.Game()->IsPlaying() && frame < 400; ++frame) {
            if (CountdownShown(rig) &&
                (numbers.empty() || numbers.back() != rig.TextOf(kCountdown))) {
                numbers.push_back(rig.TextOf(kCountdown));
                shownAt.push_back(frame);
            }
            const int dings = rig.Playing("ding");
            if (dings > dingsBefore) dingAt.push_back(frame);
            dingsBefore = dings;
            rig.Frames(1);
        }
        EXPECT_EQ(numbers, c.numbers);
        ASSERT_EQ(shownAt.size(), c.dings.size());
        std::size_t ding = 0;
        for (std::size_t i = 0; i < shownAt.size(); ++i) {
            if (!c.dings[i]) {
                EXPECT_TRUE(ding >= dingAt.size() || dingAt[ding] > shownAt[i + 1]) << numbers[i];
                continue;
            }
            ASSERT_LT(ding, dingAt.size()) << numbers[i];
            EXPECT_NEAR(dingAt[ding] - shownAt[i], rig.FramesIn(0.5f), 1) << numbers[i];
            ++ding;
        }
        EXPECT_EQ(ding, dingAt.size());
        rig.Frames(1);
        EXPECT_FALSE(CountdownShown(rig));  // gone with the start of play
    }
}

TEST(SplatCountdown, TheClockShowsTheFullTimeUntilPlayAndThenWholeSecondsLeft) {
    SplatRig rig;
    rig.Launch();
    ASSERT_NE(rig.Game(), nullptr);
    while (!rig.Game()->IsPlaying()) {
        ASSERT_EQ(rig.TextOf(kTime), "60");
        rig.Frames(1);
    }
    EXPECT_EQ(rig.TextOf(kTime), "60");  // the frame the countdown ran out only starts play
    rig.Frames(1);
    EXPECT_EQ(rig.TextOf(kTime), "59");
    // Down by one each second, to 0 for the last one.
    std::vector<std::string> shown{"59"};
    int zeroFrames = 0;
    for (int guard = 0; rig.Game()->IsPlaying() && guard < 4000; ++guard) {
        rig.Frames(1);
        if (rig.TextOf(kTime) != shown.back()) shown.push_back(rig.TextOf(kTime));
        zeroFrames += rig.TextOf(kTime) == "0";
    }
    std::vector<std::string> expected;
    for (int left = 59; left >= 0; --left) expected.push_back(std::to_string(left));
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(zeroFrames, rig.FramesIn(1), 1);
}
