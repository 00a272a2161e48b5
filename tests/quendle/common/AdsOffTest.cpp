// The parents' "ads off" switch: behind the parental gate in the corner, saved in the data
// folder, read before the ad system starts so that a run with ads off never starts the
// network; a damaged file says so and leaves ads on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "HeadlessRun.h"
#include "ShellServices.h"
#include "quendle/ads/QDAdsSystem.h"
#include "yamble/ads/admob/YAdMobManager.h"

using Quendle::Ads::QDAdsSystem;
using Testing::ShellServices;

namespace {

// Starts the app's engine object several times over one data folder, to check that the ads switch
// survives from run to run and decides whether the ad network starts. Each run loads the scene and
// plays one frame, after which the ad system and its provider can be asked for their state. The
// runs never overlap, because the static helpers reach whichever run is current. The last test
// flips the same switch through the parents' corner and its gate.
const char* kEngineScene = R"({ "format": 1, "objects": [{ "template": "objects/Engine" }] })";

// One run of the app's engine object on `dataDir`, which outlives it.
struct EngineRun {
    explicit EngineRun(const std::string& dataDir) : rt(Testing::HeadlessSettings(dataDir)) {
        rt.log.SetEcho(false);
        EXPECT_TRUE(rt.scenes.LoadSceneFromText("Boot", kEngineScene));
        rt.Frame(rt.settings.fixedDelta);
    }
    // Needs a live run with the engine scene loaded, since the result is dereferenced unchecked.
    static QDAdsSystem& Ads() { return *ShellServices::System<QDAdsSystem>(); }
    static Yamble::Ads::YAdMobManager* Provider() {
        return Ads().GetProvider<Yamble::Ads::YAdMobManager>();
    }
    // Looks for a part of a message, and among errors only.
    bool Logged(const std::string& fragment) const {
        for (auto& e : rt.log.Errors())
            if (e.find(fragment) != std::string::npos) return true;
        return false;
    }
    Engine::Runtime rt;
};

std::string Read(const std::filesystem::path& path) {
    // Saved data may still be held by the writer while a run is alive, so it is flushed before
    // reading. With no run there is nothing to flush. A file that is missing reads as an empty
    // string.
    if (Engine::Runtime::Exists()) Engine::CurrentRun().data.Flush();  // what the writer holds
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AdsOffTest : public testing::Test {
  protected:
    // The runs are locals of the test bodies, so they have ended before the folder is removed.
    ~AdsOffTest() override { std::filesystem::remove_all(dir); }
    std::filesystem::path File() const { return std::filesystem::path(dir) / "adsoff.json"; }
    std::string dir = Testing::HeadlessRun::FreshDataDir();
};

TEST_F(AdsOffTest, TheSwitchIsRememberedAndKeepsTheNetworkFromStarting) {
    {
        EngineRun first(dir);
        EXPECT_FALSE(EngineRun::Ads().AdsOff());
        EXPECT_FALSE(std::filesystem::exists(File()));  // nothing saved until it is switched
        ASSERT_NE(EngineRun::Provider()->Network(), nullptr);
        EXPECT_TRUE(EngineRun::Ads().SetAdsOff(true));
        // Switching off disables ads in the same run, although its network has already started.
        EXPECT_TRUE(EngineRun::Ads().IsDisabled().Value);
    }
    // The first run has ended, so this reads what it left on disk, which is what the second run
    // starts from.
    EXPECT_EQ(Read(File()), R"({"adsOff":true})");
    {
        EngineRun second(dir);
        EXPECT_TRUE(EngineRun::Ads().AdsOff());
        EXPECT_TRUE(EngineRun::Ads().IsDisabled().Value);
        EXPECT_EQ(EngineRun::Provider()->Network(), nullptr);
        // Back on: saved at once, and ads return from the next start.
        EXPECT_TRUE(EngineRun::Ads().SetAdsOff(false));
        // The saved switch and the current run differ here: the file says on, but this run started
        // without a network and stays disabled until it ends.
        EXPECT_TRUE(EngineRun::Ads().IsDisabled().Value);
    }
    EngineRun third(dir);
    EXPECT_FALSE(EngineRun::Ads().IsDisabled().Value);
    EXPECT_NE(EngineRun::Provider()->Network(), nullptr);
}

TEST_F(AdsOffTest, ADamagedFileSaysSoAndAdsStayOn) {
    // Text that is no JSON, the right key with a text in place of a boolean, and JSON that is not
    // an object.
    for (const char* damaged : {"{not json", R"({"adsOff": "yes"})", "[]"}) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the run below reads it.
        std::ofstream(File()) << damaged;
        EngineRun run(dir);
        EXPECT_TRUE(run.Logged("ads: the saved switch adsoff.json could not be read; ads stay on"))
            << damaged;
        EXPECT_FALSE(EngineRun::Ads().AdsOff()) << damaged;
        EXPECT_FALSE(EngineRun::Ads().IsDisabled().Value) << damaged;
        EXPECT_NE(EngineRun::Provider()->Network(), nullptr) << damaged;
    }
}

TEST(AdsOffSwitch, OnlyAGrownUpFlipsItInTheParentsCorner) {
    ShellServices shell;
    ASSERT_TRUE(
        shell.LoadFile("tests/quendle/common/scenes/ParentsCornerPreview.scene.json", "Corner"));
    const std::string frame = "Canvas/ParentsCorner/Panel/Frame";
    shell.Tap(shell.Find("Canvas/ParentsCorner/Open"));
    // Answers the gate that guards the corner itself. The switch asks again further down, so this
    // pass does not carry over.
    shell.Answer();
    shell.Tap(*shell.Find(frame + "/Bars").Child(2));
    // The same index as the tapped bar: bars and pages are matched by their order.
    Engine::SceneObject& page = *shell.Find(frame + "/Pages").Child(2);
    ASSERT_TRUE(page.Find("ads")->ActiveSelf());
    auto& note = *page.Find("ads/Note")->GetComponent<Engine::Text>();
    EXPECT_EQ(note.text, "The game shows an ad now and then. Tap to switch ads off.");

    shell.Tap(*page.Find("ads/Switch"));
    EXPECT_TRUE(ShellServices::Gate().IsShowing());
    EXPECT_FALSE(ShellServices::System<QDAdsSystem>()->AdsOff());  // not before the answer
    shell.Answer();
    EXPECT_TRUE(ShellServices::System<QDAdsSystem>()->AdsOff());
    EXPECT_TRUE(ShellServices::System<QDAdsSystem>()->IsDisabled().Value);
    EXPECT_EQ(note.text, "Ads are off. Tap to show them again.");
    // The shell is still running, so the flush in Read is what makes the file current.
    EXPECT_EQ(Read(std::filesystem::path(shell.dataDir) / "adsoff.json"), R"({"adsOff":true})");
}

}  // namespace
