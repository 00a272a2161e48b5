// The build's settings file: looked up by dotted key, and every missing or malformed value
// reported once with the file and the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"

namespace {

// Each case pairs the contents of one settings file with the exact error lines that asking for two
// settings must log. The fixture writes that file into a fresh folder; the parameterized test asks
// for a text and a flag, strips the path from every error and compares the rest in order. Two
// plain tests then cover when the file is first read and how overrides combine with settings given
// as text. Faults are seen through the Log handed to the settings, so its echo is off and its
// lines are what gets checked.
struct FileCase {
    const char* name;
    std::optional<std::string> file;    // none: no file at all
    std::vector<std::string> reported;  // after the file's name and ": "
};

class BuildSettingsFileTest : public testing::TestWithParam<FileCase> {
  protected:
    void SetUp() override {
        log.SetEcho(false);
        // With no value nothing is created, which keeps the NoFile case apart from a file that
        // exists with bad contents.
        if (GetParam().file) std::ofstream(path) << *GetParam().file;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Must stay above path, which is built from it during initialization.
    std::string dir = Testing::HeadlessRun::FreshDataDir();
    std::string path = dir + "/settings.json";
    Engine::Log log;
};

TEST_P(BuildSettingsFileTest, ReportsTheFileAndTheKey) {
    Engine::BuildSettings settings(path, log);
    const std::string* privacy = settings.Text("links.privacy");
    // The fallback is the opposite of the false in the Good file, so a flag that was really read
    // differs from one that fell back.
    const bool gate = settings.Flag("parentalGate", true);
    settings.Text("links.privacy");  // asked again: reported once
    std::vector<std::string> reported;
    for (const std::string& line : log.Errors()) {
        EXPECT_EQ(line.rfind(path + ": ", 0), 0u) << line;
        // The 2 skips the colon and the space. The min keeps substr from throwing when a line is
        // shorter than the prefix, so a wrong line fails the comparison instead of ending the test
        // by an exception.
        reported.push_back(line.substr(std::min(line.size(), path.size() + 2)));
    }
    EXPECT_EQ(reported, GetParam().reported);
    // No expected errors means both lookups worked. The else branch fits LinksNotAnObject too: its
    // flag is fine, but links.privacy is still lost, as in each faulty case.
    if (GetParam().reported.empty()) {
        ASSERT_NE(privacy, nullptr);
        EXPECT_EQ(*privacy, "https://a.example/p");
        EXPECT_FALSE(gate);
    } else {
        EXPECT_EQ(privacy, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BuildSettingsFileTest,
    testing::Values(
        FileCase{"Good",
                 R"({ "parentalGate": false, "links": { "privacy": "https://a.example/p" } })",
                 {}},
        FileCase{"NoFile",
                 std::nullopt,
                 {"cannot read the settings file; every setting is missing",
                  "links.privacy: missing", "parentalGate: missing"}},
        FileCase{"NotJson",
                 R"({ "links": { "privacy": )",
                 {"not a JSON object; every setting is missing", "links.privacy: missing",
                  "parentalGate: missing"}},
        FileCase{"NotAnObject",
                 R"(["links"])",
                 {"not a JSON object; every setting is missing", "links.privacy: missing",
                  "parentalGate: missing"}},
        FileCase{"MissingKeys",
                 R"({ "links": { "store": "https://a.example/s" } })",
                 {"links.privacy: missing", "parentalGate: missing"}},
        FileCase{"LinksNotAnObject",
                 R"({ "links": "https://a.example/p", "parentalGate": true })",
                 {"links.privacy: missing"}},
        FileCase{"WrongTypes",
                 R"({ "links": { "privacy": 7 }, "parentalGate": "no" })",
                 {"links.privacy: expected a text that is not empty",
                  "parentalGate: expected true or false; taken as true"}},
        FileCase{"EmptyText",
                 R"({ "links": { "privacy": "" }, "parentalGate": false })",
                 {"links.privacy: expected a text that is not empty"}}),
    [](const testing::TestParamInfo<FileCase>& i) { return std::string(i.param.name); });

// Nothing is read until a setting is asked for: a run that needs none never complains.
TEST(BuildSettings, ReadsTheFileOnlyWhenASettingIsAskedFor) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::BuildSettings settings("/nonexistent/settings.json", log);
    EXPECT_TRUE(log.Lines().empty());
    settings.Find("app");
    // One lookup gives two lines, one for the unreadable file and one for the missing key.
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace

// A run option takes a setting's place, inside the file's blocks or in one it lacks.
TEST(BuildSettings, AnOverrideTakesTheSettingsPlace) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::BuildSettings settings("settings.json", log);
    // Both blocks are awkward on purpose: an empty baseUrl would be reported if it were read, and
    // links is a text with no room for a key below it.
    settings.SetText(R"({ "promo": { "baseUrl": "", "appId": "app" }, "links": "flat" })");
    settings.Override("promo.baseUrl", "http://127.0.0.1:8000/");
    // Has to work although links holds a text; without an override that shape makes links.privacy
    // count as missing in the cases above.
    settings.Override("links.store", "https://s.example/");
    settings.Override("new.key", "x");
    EXPECT_EQ(*settings.Text("promo.baseUrl"), "http://127.0.0.1:8000/");
    EXPECT_EQ(*settings.Text("promo.appId"), "app");
    EXPECT_EQ(*settings.Text("links.store"), "https://s.example/");
    EXPECT_EQ(*settings.Text("new.key"), "x");
    EXPECT_TRUE(log.Lines().empty());
}
