// The data folder at fault: a save fails without harm, says why once however often the app
// saves, and leaves what was there as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DataFaults.h"
#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace fs = std::filesystem;
using Testing::DataFault;

namespace {

// Saves into folders that were broken on purpose, then judges the log and the disk. Each DataFault
// builds its folder under the fixture's root, is enforced only in the scope around the saves, and
// is undone before the root is deleted. The first test sends saves through the writer thread for
// every fault; the second calls WriteAtomic directly and alternates between a full and a working
// disk.
constexpr const char* kFile = "arcadesplat.json";
constexpr const char* kOld = R"({"highScore":5})";
constexpr const char* kNew = R"({"highScore":14})";

class DataFolderFaults : public testing::Test {
  protected:
    DataFolderFaults() { log.SetEcho(false); }
    ~DataFolderFaults() override {
        // The fault is lifted before the tree is deleted, also when a test ended early. The
        // error_code form reports a failed removal through ec, where the other form would throw
        // out of a destructor.
        DataFault::Undo(root);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // lstat does not follow links, so a symlink gives its own inode. A failed call gives 0, so a
    // path absent both before and after compares as equal.
    static ino_t Inode(const fs::path& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    const fs::path root =
        fs::temp_directory_path() / ("dunkora-faults-" + std::to_string(::getpid()));
    Engine::Log log;
    Engine::FrameActions actions;
};

TEST_F(DataFolderFaults, EverySaveFailsOneLineSaysWhyAndTheOldFileStays) {
    for (const DataFault& fault : Testing::DataFaults()) {
        SCOPED_TRACE(fault.name);
        const std::string dir = fault.Make(root, kFile, kOld);
        const fs::path file = fs::path(dir) / kFile;
        // Taken after the fault's setup and before the first save. An atomic save renames a new
        // file into place, so a changed inode shows a replacement even if the bytes are the same.
        const ino_t before = Inode(file);
        log.Clear();
        {
            // Nothing is printed while the fault holds: a full disk takes test output too.
            const DataFault::Enforced enforced(fault);
            // Declared after enforced and so destroyed before it: the folder closes while the
            // fault still holds.
            Engine::DataFolder data(dir, log, actions);
            for (int save = 0; save < 4; ++save) {
                data.Save(file.string(), kNew);  // through the writer thread, as the app saves
                // Flushing each time makes four separate failing attempts. Without it a later save
                // could replace a pending one, and the single error line would prove little.
                data.Flush();
            }
        }
        const std::string said = log.Errors().empty() ? "" : log.Errors()[0];
        EXPECT_EQ(log.Errors().size(), 1u) << said;
        EXPECT_NE(said.find("cannot save " + file.string()), std::string::npos) << said;
        EXPECT_NE(said.find(fault.says), std::string::npos) << said;
        if (fault.holdsSave) {
            EXPECT_EQ(ReadText(file), kOld);
            EXPECT_EQ(Inode(file), before) << "the saved file was replaced";
        }
        if (fault.kind == DataFault::Kind::FileInItsPlace) {
            EXPECT_EQ(ReadText(dir), "a file");
        }
        if (fault.kind == DataFault::Kind::FolderInTheFilesPlace) {
            EXPECT_TRUE(fs::is_directory(file / "inner"));
        }
        // With an error_code a folder that cannot be listed gives an empty loop, as when dir is
        // itself a plain file.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            EXPECT_EQ(e.path().filename(), kFile) << "left behind";
        // The next fault is built in the same root, so it has to start from nothing.
        DataFault::Undo(root);
        fs::remove_all(root);
    }
}

// Once the device is back a save goes through and says so; a new failure is news again.
TEST_F(DataFolderFaults, ASaveThatWorksAgainIsLoggedAndTheNextFailureToo) {
    // Picked by position, so the next line checks the kind and stops the test if the list is
    // reordered.
    const DataFault& full = Testing::DataFaults()[1];
    ASSERT_EQ(full.kind, DataFault::Kind::Full);
    const std::string dir = full.Make(root, kFile, kOld);
    const std::string path = dir + "/" + kFile;
    Engine::DataFolder data(dir, log, actions);
    for (int round = 1; round <= 2; ++round) {
        int saved = 0;
        {
            const DataFault::Enforced enforced(full);
            saved += data.WriteAtomic(path, kNew);
            saved += data.WriteAtomic(path, kNew);
        }
        EXPECT_EQ(saved, 0);
        // Two failures in a row add one line, and the good saves at the end of a round make the
        // next failure count anew: 1 after the first round, 2 after the second.
        EXPECT_EQ(log.Errors().size(), std::size_t(round));
        EXPECT_TRUE(data.WriteAtomic(path, kNew));
        EXPECT_TRUE(data.WriteAtomic(path, kNew));
        EXPECT_EQ(ReadText(path), kNew);
    }
    int again = 0;
    for (const std::string& line : log.Lines())
        again += line.find("saved " + path + " again") != std::string::npos;
    // Four writes succeed, but only the first after each failing pair announces itself.
    EXPECT_EQ(again, 2);
}

}  // namespace
