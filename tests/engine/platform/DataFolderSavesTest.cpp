// Saves go to the writer thread: the frame that saves never waits for the disk, the latest
// bytes win, reads see what is pending, and nothing asked for is lost at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileText.h"

namespace fs = std::filesystem;

namespace {

class DataFolderSaves : public testing::Test {
  protected:
    DataFolderSaves() {
        log.SetEcho(false);
        fs::remove_all(root);
        data = std::make_unique<Engine::DataFolder>(root.string(), log, actions);
        path = data->PathOf("arcadesplat.json");
    }
    ~DataFolderSaves() override {
        data.reset();
        fs::remove_all(root);
    }
    std::string OnDisk() const { return Engine::ReadWholeFile(path).value_or("(none)"); }

    const fs::path root =
        fs::temp_directory_path() / ("dunkora-saves-" + std::to_string(::getpid()));
    Engine::Log log;
    Engine::FrameActions actions;  // before the folder: the writer posts to it to the end
    std::unique_ptr<Engine::DataFolder> data;
    std::string path;
};

TEST_F(DataFolderSaves, ASaveReturnsWhileTheWriterIsHeldAndReadsSeeIt) {
    data->HoldWriter(true);
    ASSERT_TRUE(data->Save(path, R"({"highScore":3})"));
    EXPECT_EQ(OnDisk(), "(none)") << "the frame waited for the write";
    EXPECT_TRUE(data->Exists(path));
    EXPECT_EQ(data->Read(path).value_or(""), R"({"highScore":3})");
    data->Flush();
    EXPECT_EQ(OnDisk(), R"({"highScore":3})");
}

TEST_F(DataFolderSaves, TheLatestSaveWinsAndAnOlderOneNeverFollowsIt) {
    data->Save(path, R"({"highScore":1})");
    data->Flush();
    data->HoldWriter(true);
    for (int score = 2; score <= 9; ++score)
        data->Save(path, R"({"highScore":)" + std::to_string(score) + "}");
    EXPECT_EQ(data->Read(path).value_or(""), R"({"highScore":9})");
    data->HoldWriter(false);
    data->Flush();
    EXPECT_EQ(OnDisk(), R"({"highScore":9})");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataFolderSaves, EverySaveAskedForIsOnDiskWhenTheFolderGoes) {
    data->HoldWriter(true);
    data->Save(path, R"({"highScore":4})");
    data->Save(data->PathOf("ads.json"), R"({"adsOff":true})");
    data.reset();
    EXPECT_EQ(OnDisk(), R"({"highScore":4})");
    EXPECT_EQ(Engine::ReadWholeFile(root / "ads.json").value_or(""), R"({"adsOff":true})");
}

TEST_F(DataFolderSaves, RemovingWaitsForThePendingSave) {
    data->HoldWriter(true);
    data->Save(path, R"({"highScore":5})");
    EXPECT_TRUE(data->Remove(path));
    data->Flush();
    EXPECT_EQ(OnDisk(), "(none)") << "the pending save came back after the removal";
}

// The writer's outcome is told on the frame loop, once while the same failure lasts, and the
// save that works again says so.
TEST_F(DataFolderSaves, AFailureIsLoggedOnceOnTheFrameLoop) {
    fs::create_directories(path);  // a folder where the file should be: every rename fails
    const auto frame = [&] {
        data->Save(path, R"({"highScore":6})");
        const std::size_t lines = log.Lines().size();
        // Nothing reaches the log until the frame loop runs the writer's hand-over.
        while (actions.Drain() == 0) {
            ASSERT_EQ(log.Lines().size(), lines) << "logged off the frame loop";
            std::this_thread::yield();
        }
    };
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("cannot save " + path), std::string::npos) << log.Errors()[0];
    fs::remove_all(path);
    log.Clear();
    frame();
    EXPECT_TRUE(log.Contains("saved " + path + " again"));
    EXPECT_EQ(OnDisk(), R"({"highScore":6})");
}

}  // namespace
