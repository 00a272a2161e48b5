/*
 * Feeds argument lists to App::ParseOptions and compares either the filled Options or the exact
 * error text. The Parse helper flattens the optional error into a string, so an accepted command
 * line reads as "" and both tests can use a plain comparison. The first test passes one long
 * command line and then inspects the fields it set. The second runs a table of rejected command
 * lines, each against a fresh Options, so no row sees what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Options is filled in place through the reference, so the caller looks at o after the call; the
// return value only carries the error.
std::string Parse(std::vector<std::string> args, App::Options& o) {
    auto error = App::ParseOptions(args, o);
    return error ? *error : "";
}

}  // namespace

TEST(Options, EveryOptionReachesItsSetting) {
    App::Options o;
    // An assertion rather than an expectation: after a parse error the field checks below would
    // only add noise. --screenshot-every takes two values, the interval 10 and the directory
    // shots, and --setting is repeated to show that its values accumulate.
    ASSERT_EQ(Parse({"--headless",
                     "--scene",
                     "Showcase",
                     "--frames",
                     "120",
                     "--dt",
                     "0.05",
                     "--screenshot",
                     "out.png",
                     "--screenshot-every",
                     "10",
                     "shots",
                     "--seed",
                     "7",
                     "--platform",
                     "ios",
                     "--store",
                     "amazon",
                     "--size",
                     "800x600",
                     "--data-dir",
                     "d",
                     "--content-dir",
                     "c",
                     "--script",
                     "s.txt",
                     "--promo-url",
                     "http://127.0.0.1:8000/",
                     "--setting",
                     "ads.house.failWith=no network",
                     "--setting",
                     "ads.house={\"closeAfter\": 1}",
                     "--setting",
                     "ads.testMode=true",
                     "--setting",
                     "promo.appId="},
                    o),
              "");
    EXPECT_TRUE(o.settings.headless);
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.frames, 120);
    EXPECT_FLOAT_EQ(o.dt, 0.05f);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.screenshotEvery, 10);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.settings.seed, 7u);
    EXPECT_EQ(o.settings.platform, Engine::DevicePlatform::Ios);
    EXPECT_EQ(o.settings.store, Engine::StoreFlavour::Amazon);
    EXPECT_EQ(o.settings.windowWidth, 800);
    EXPECT_EQ(o.settings.windowHeight, 600);
    EXPECT_EQ(o.settings.dataDir, "d");
    EXPECT_EQ(o.settings.contentDir, "c");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.promoUrl, "http://127.0.0.1:8000/");
    // In order; JSON keeps its type, anything else is text (an empty one too).
    const std::vector<std::pair<std::string, nlohmann::json>> settings = {
        {"ads.house.failWith", "no network"},
        {"ads.house", {{"closeAfter", 1}}},
        {"ads.testMode", true},
        {"promo.appId", ""}};
    // Comparing the whole vector checks order, keys and JSON types together: ads.testMode must
    // hold the boolean true, not the text "true", while "no network" is not JSON and stays a
    // string.
    EXPECT_EQ(o.settingOverrides, settings);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    // Texts are matched in full, so rewording a message means changing its row. "0x600" has the
    // right form but a width of 0, and "=true" has a value but no key, whereas the empty value of
    // "promo.appId=" is accepted above.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--scene"}, "--scene needs a value"},
        {{"--screenshot-every", "10"}, "--screenshot-every needs a value"},
        // Empty is not "left out": no default scene, no script-less run, no shots in ".".
        {{"--scene", ""}, "--scene needs a value, not an empty one"},
        {{"--script", ""}, "--script needs a value, not an empty one"},
        {{"--screenshot-every", "10", ""}, "--screenshot-every needs a value, not an empty one"},
        {{"--frames", "many"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--dt", "0"}, "--dt takes seconds in (0, 1]"},
        {{"--dt", "2"}, "--dt takes seconds in (0, 1]"},
        {{"--platform", "windows"}, "--platform takes ios, android or other"},
        {{"--size", "800"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size takes WIDTHxHEIGHT"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--promo-url", "file:///srv/promo/"}, "--promo-url takes an http or https address"},
        {{"--promo-url", "127.0.0.1:8000"}, "--promo-url takes an http or https address"},
        {{"--setting", "ads.testMode"}, "--setting takes KEY=VALUE"},
        {{"--setting", "=true"}, "--setting takes KEY=VALUE"},
    };
    for (const auto& c : cases) {
        App::Options o;
        // Indexing args[0] relies on each row holding at least one argument.
        EXPECT_EQ(Parse(c.args, o), c.error) << c.args[0];
    }
}
