// The best score: kept in memory while playing, in the file only once the game saves, and a
// fresh start from 0 whatever has become of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ArcadeRig.h"
#include "engine/app/Runtime.h"

using ArcadeTesting::ArcadeRig;
using ArcadeTesting::LaneSetup;

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path) {
    if (Engine::Runtime::Exists()) Engine::CurrentRun().data.Flush();  // what the writer holds
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ArcadeProgress : public testing::Test {
  protected:
    static void SetUpTestSuite() { ArcadeRig::Register(); }
    ArcadeRig rig;
};

// Taps each object in flight once it is well inside the lane, until `taps` have counted.
void ScoreTaps(ArcadeRig& r, int taps) {
    for (int i = 0; i < taps; ++i) {
        r.Frames(30);
        if (auto* mover = r.Active(0)) r.Tap(*mover);
    }
}

}  // namespace

TEST_F(ArcadeProgress, TheBestScoreReachesTheFileOnlyWhenTheGameSaves) {
    std::ofstream(rig.DataPath()) << R"({"highScore":3})";
    LaneSetup setup;
    setup.distanceAppearance = 2000;
    rig.Start(setup);
    ASSERT_TRUE(rig.loaded);
    ASSERT_NE(rig.system, nullptr);
    EXPECT_EQ(rig.gc->HighScore.Value, 3);

    ScoreTaps(rig, 2);
    EXPECT_EQ(rig.gc->CurrentScore.Value, 2);
    EXPECT_EQ(rig.gc->HighScore.Value, 3);  // not beaten yet
    ScoreTaps(rig, 2);
    EXPECT_EQ(rig.gc->CurrentScore.Value, 4);
    EXPECT_EQ(rig.gc->HighScore.Value, 4);
    EXPECT_EQ(rig.system->HighScore(), 4);
    EXPECT_EQ(ReadText(rig.DataPath()), R"({"highScore":3})");

    EXPECT_TRUE(rig.system->SaveProgress());
    EXPECT_EQ(ReadText(rig.DataPath()), R"({"highScore":4})");
}

TEST_F(ArcadeProgress, TheFirstStartCreatesTheFileAtZero) {
    rig.Start(LaneSetup{});
    ASSERT_TRUE(rig.loaded);
    EXPECT_EQ(rig.gc->HighScore.Value, 0);
    EXPECT_EQ(ReadText(rig.DataPath()), R"({"highScore":0})");
#ifndef NDEBUG
    EXPECT_TRUE(
        rig.run->log.Contains("<color=cyan>arcmoving progress data doesnt exist, create new"));
#endif
    EXPECT_TRUE(rig.run->log.Errors().empty());
}

// Whatever is in the file's place, the game starts from 0, the damaged copy is kept as it
// was, and the next save writes a good file.
TEST_F(ArcadeProgress, ADamagedFileIsKeptAsideAndTheGameStartsFromZero) {
    struct Case {
        const char* name;
        const char* content;  // null: a folder (holding one file) in the file's place
    };
    const Case cases[] = {
        {"not JSON", "high score: 12"},
        {"cut short", "{\"highScore\":12"},
        {"empty", ""},
        {"not an object", "[12]"},
        {"a score of the wrong type", R"({"highScore":"twelve"})"},
        {"a fraction", R"({"highScore":12.5})"},
        {"a score out of range", R"({"highScore":4294967308})"},
        {"a folder in its place", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeRig r;
        const std::string aside = r.DataPath() + ".corrupt-1";
        if (c.content) {
            std::ofstream(r.DataPath(), std::ios::binary) << c.content;
        } else {
            fs::create_directories(r.DataPath());
            std::ofstream(r.DataPath() + "/note") << "12";
        }
        LaneSetup setup;
        setup.distanceAppearance = 2000;
        r.Start(setup);
        ASSERT_TRUE(r.loaded);
        EXPECT_EQ(r.gc->HighScore.Value, 0);
        ASSERT_EQ(r.run->log.Errors().size(), 1u);
        EXPECT_NE(r.run->log.Errors()[0].find("is damaged"), std::string::npos)
            << r.run->log.Errors()[0];
        EXPECT_NE(r.run->log.Errors()[0].find("kept aside as " + aside), std::string::npos)
            << r.run->log.Errors()[0];
        EXPECT_EQ(ReadText(c.content ? aside : aside + "/note"), c.content ? c.content : "12");
        EXPECT_EQ(ReadText(r.DataPath()), R"({"highScore":0})");

        ScoreTaps(r, 1);
        EXPECT_EQ(r.gc->CurrentScore.Value, 1);
        EXPECT_TRUE(r.system->SaveProgress());
        EXPECT_EQ(ReadText(r.DataPath()), R"({"highScore":1})");
        EXPECT_EQ(r.run->log.Errors().size(), 1u);
    }
}

// Root may write anywhere, so the folder that cannot be written is one below a regular file.
TEST_F(ArcadeProgress, ADataFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
    fs::create_directories(rig.dataDir);
    std::ofstream(rig.dataDir + "/blocker") << "a file, not a folder";
    const std::string saved = rig.dataDir;
    rig.dataDir += "/blocker/data";
    LaneSetup setup;
    setup.distanceAppearance = 2000;
    rig.Start(setup);
    ASSERT_TRUE(rig.loaded);
    EXPECT_EQ(rig.gc->HighScore.Value, 0);
    rig.run->data.Flush();  // the writer's outcome
    EXPECT_TRUE(rig.run->log.Contains("cannot save " + rig.dataDir + "/arcadesplat.json"));

    ScoreTaps(rig, 2);
    EXPECT_EQ(rig.gc->CurrentScore.Value, 2);
    EXPECT_EQ(rig.gc->HighScore.Value, 2);
    const std::size_t errors = rig.run->log.Errors().size();
    rig.system->SaveProgress();
    rig.run->data.Flush();
    EXPECT_EQ(rig.run->log.Errors().size(), errors) << "the same failure was told again";
    rig.run.reset();
    rig.dataDir = saved;  // so the rig clears it
}
