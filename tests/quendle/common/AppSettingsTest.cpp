// The build settings file as the app reads it: --platform and --store choose each page's
// entry, a missing or malformed one is named with its file and key, and the scene checker
// catches a scene that names a setting the file does not have.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "app/Options.h"
#include "engine/scene/SceneChecker.h"
#include "quendle/common/SettingKeys.h"
#include "yamble/utils/AppSettings.h"
#include "yamble/utils/PlatformBasedString.h"

using Yamble::Core::AppSettings;
using Yamble::Core::PlatformBasedString;

namespace {

// A headless run started from a command line, on the shipped content.
class CommandLineRun {
  public:
    // Builds a run the way the app does, from arguments to options to runtime. The fixed arguments
    // go in front of the case's own, and the data folder is replaced after parsing so that each
    // run writes to a fresh one. InitFromSettings comes last, since it reads the settings of the
    // finished runtime.
    explicit CommandLineRun(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--content-dir", "content"});
        App::Options options;
        EXPECT_FALSE(App::ParseOptions(args, options));
        options.settings.dataDir = dataDir;
        rt = std::make_unique<Engine::Runtime>(options.settings);
        rt->log.SetEcho(false);
        AppSettings::InitFromSettings(rt->settings);
    }
    ~CommandLineRun() {
        // The runtime goes first, so that nothing is using the folder when it is removed.
        rt.reset();
        // The store choice is static and would carry over into later tests, so it is set back to
        // Google.
        AppSettings::AndroidPlatform = Yamble::Core::AndroidPlatform::Google;
        // With an error code remove_all reports a failure instead of throwing, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    std::unique_ptr<Engine::Runtime> rt;
};

TEST(AppSettings, PlatformAndStoreChooseTheEntryOfEverySettingsLink) {
    struct Case {
        std::vector<std::string> args;
        std::string rating;
    };
    // The store only counts on Android: with ios, adding amazon gives the same page. Android
    // without a store means Google.
    const std::vector<Case> cases = {
        {{"--platform", "ios"}, "https://apps.apple.com/app/id0000000000?action=write-review"},
        {{"--platform", "ios", "--store", "amazon"},
         "https://apps.apple.com/app/id0000000000?action=write-review"},
        {{"--platform", "android"},
         "https://play.google.com/store/apps/details?id=com.quendle.dunkora&showAllReviews=true"},
        {{"--platform", "android", "--store", "amazon"},
         "https://www.amazon.com/gp/mas/dl/android?p=com.quendle.dunkora.amazon&showAll=1"},
    };
    for (const Case& c : cases) {
        CommandLineRun run(c.args);
        // args[1] is the platform, so a failure names it but not the store.
        EXPECT_EQ(PlatformBasedString::FromSetting("links.rating").Get(), c.rating) << c.args[1];
        // One page for every platform.
        EXPECT_EQ(PlatformBasedString::FromSetting("links.privacy").Get(),
                  "https://quendle.example/privacy/dunkora");
        // The shipped file has every setting the app reads, for every platform.
        Quendle::SettingKeys::ReadAll();
        EXPECT_TRUE(run.rt->log.Errors().empty()) << run.rt->log.Errors().front();
    }
}

TEST(AppSettings, AMissingOrMalformedEntryIsNamedWithItsFileAndKey) {
    CommandLineRun run({"--platform", "android", "--store", "amazon"});
    // Replaces the shipped settings in memory. With Amazon chosen, each link fails in its own way:
    // rating has no amazon entry, store is a list, and the amazon entry of moreGames is a number.
    run.rt->buildSettings.SetText(R"({
        "links": { "rating": { "ios": "https://a.example/i", "google": "https://a.example/g" },
                   "store": ["https://a.example/s"], "moreGames": { "amazon": 3 } } })");
    for (const char* key : {"links.rating", "links.store", "links.moreGames"})
        EXPECT_EQ(PlatformBasedString::FromSetting(key).Get(), "") << key;
    const std::string file = "content/settings.json: ";
    // The whole list is compared, so the order of the reads above counts and any further error
    // fails the test. The messages keep the file's name although the text was set here.
    EXPECT_EQ(run.rt->log.Errors(),
              (std::vector<std::string>{
                  file + "links.rating.amazon: missing",
                  file + "links.store: expected a text, or texts named ios, google and amazon",
                  file + "links.moreGames.amazon: expected a text that is not empty"}));
}

TEST(AppSettings, AtStartEveryMissingSettingIsReported) {
    CommandLineRun run({"--platform", "ios"});
    run.rt->buildSettings.SetText("{}");
    Quendle::SettingKeys::ReadAll();
    // Two more than the twelve keys named below, so a change in what ReadAll reports can alter
    // this number without touching that list.
    EXPECT_EQ(run.rt->log.Errors().size(), 14u);
    for (const char* key :
         {"parentalGate", "ads.testMode", "app.version", "links.store", "links.rating",
          "links.moreGames", "links.privacy", "promo.baseUrl", "promo.appId", "ads.appId",
          "ads.units.interstitial", "ads.units.openAd"})
        EXPECT_TRUE(
            run.rt->log.Contains(std::string("content/settings.json: ") + key + ": missing"))
            << key;
}

TEST(AppSettings, TheSceneCheckerNamesASettingTheFileDoesNotHave) {
    Testing::HeadlessRun run;
    // Three buttons that differ only in their url: none given, a setting with a misspelt key, and
    // a text written in the scene for ios alone.
    const std::string scene = R"({ "format": 1, "objects": [
        { "name": "Privacy", "components": [{ "type": "QDMenuBtnPrivacy" }] },
        { "name": "Typo", "components": [{ "type": "QDMenuBtnPrivacy",
                                           "url": { "setting": "links.privcy" } }] },
        { "name": "Literal", "components": [{ "type": "QDMenuBtnPrivacy",
                                              "url": { "ios": "https://a.example/i" } }] } ] })";
    // The list must hold exactly one problem, so this also checks that the button without a url
    // and the one with a literal text pass. The message leads from the scene and object to the
    // field, then to the settings file and the key.
    EXPECT_EQ(
        Engine::CheckSceneText("scenes/Menu.scene.json", scene, &run.rt.resources),
        std::vector<std::string>{"scenes/Menu.scene.json: Typo: QDMenuBtnPrivacy."
                                 "url.setting: content/settings.json: links.privcy: missing"});
}

}  // namespace
