// The data folder: bare file names only, atomic saves, damaged files moved aside, leftovers
// of cut-short saves cleared away, files the run must not touch left alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// Exercises a DataFolder on a real directory that does not exist until something is saved or
// created there. Tests get path strings from PathOf and pass them to WriteAtomic, Read, KeepAside
// and Remove, then look at the files and the log. Crashes and damage are staged by writing files
// directly with std::ofstream, under the same temporary and numbered copy names the folder itself
// uses. Clean-up of leftovers happens when a folder is opened, so that test opens a second one on
// the same root.
class DataFolderTest : public testing::Test {
  protected:
    DataFolderTest() { log.SetEcho(false); }
    ~DataFolderTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Spells the temporary name as the save code does: process 42 writes save.json through
    // save.json.tmp-42. Tests that block or plant that file only mean something while the two
    // agree.
    std::string TempOf(const std::string& path) const {
        return path + ".tmp-" + std::to_string(::getpid());
    }

    // The process id separates test programs running at once, and the counter separates the tests
    // within one, so no test sees another's files.
    static fs::path FreshRoot() {
        static int counter = 0;
        return fs::temp_directory_path() /
               ("dunkora-data-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    }

    std::set<std::string> FilesIn(const fs::path& folder) const {
        std::set<std::string> names;
        // This form of the iterator throws if the folder is missing, so callers create it or save
        // into it first.
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
        return names;
    }

    fs::path root = FreshRoot();
    Engine::Log log;
    Engine::FrameActions actions;
    // Last on purpose: it is built from the three members above and is destroyed before the log
    // and the actions it was given.
    Engine::DataFolder data{(root / "saves").string(), log, actions};
};

TEST_F(DataFolderTest, PathOfTakesOnlyBareNames) {
    EXPECT_EQ(data.PathOf("arcadesplat.json"), data.Root() + "/arcadesplat.json");
    EXPECT_EQ(data.PathOf("3_pic.png"), data.Root() + "/3_pic.png");
    // Covers the empty name, both kinds of slash and two dots anywhere: x..y is refused although
    // it leads to no parent folder. Each refusal costs exactly one error.
    for (const char* bad : {"", "../x", "a/b", "/etc/passwd", "a\\b", "..", "x..y"}) {
        log.Clear();
        EXPECT_EQ(data.PathOf(bad), "") << bad;
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
    // The length is passed because a bare literal would end at the zero byte and be tested as the
    // valid name a.
    EXPECT_EQ(data.PathOf(std::string_view("a\0b", 3)), "");
}

TEST_F(DataFolderTest, WritesCreatingTheFolderAndReadsBack) {
    const std::string path = data.PathOf("save.json");
    // A file not saved yet gives no value, and the check at the end of the test shows that this
    // logs no error.
    EXPECT_FALSE(data.Read(path));
    ASSERT_TRUE(data.WriteAtomic(path, "{\"highScore\":3}"));
    EXPECT_EQ(data.Read(path), "{\"highScore\":3}");
    // Saving nothing is still a save: Read then gives an empty text, not an absent value.
    ASSERT_TRUE(data.WriteAtomic(path, ""));
    EXPECT_EQ(data.Read(path), "");
    EXPECT_FALSE(fs::exists(TempOf(path)));
    EXPECT_TRUE(data.Remove(path));
    EXPECT_FALSE(data.Exists(path));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataFolderTest, FailedWriteLeavesTheOldContent) {
    const std::string path = data.PathOf("save.json");
    ASSERT_TRUE(data.WriteAtomic(path, "old"));
    // A directory blocks the open for every user, whereas withdrawn permissions would not stop
    // root.
    fs::create_directory(TempOf(path));  // the temporary file cannot be created
    EXPECT_FALSE(data.WriteAtomic(path, "new"));
    EXPECT_EQ(data.Read(path), "old");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DataFolderTest, TemporaryFileLeftByACrashIsIgnored) {
    const std::string path = data.PathOf("save.json");
    ASSERT_TRUE(data.WriteAtomic(path, "old"));
    // The leftover carries this process's own id, so the next WriteAtomic meets the very name it
    // needs and has to get past the old bytes.
    std::ofstream(TempOf(path)) << "half wri";  // died before the rename
    EXPECT_EQ(data.Read(path), "old");
    ASSERT_TRUE(data.WriteAtomic(path, "new"));
    EXPECT_EQ(data.Read(path), "new");
    EXPECT_FALSE(fs::exists(TempOf(path)));
}

TEST_F(DataFolderTest, KeepAsidePicksTheNextFreeNumber) {
    const std::string path = data.PathOf("save.json");
    ASSERT_TRUE(data.WriteAtomic(path, "{broken"));
    // Takes number 1, so the damaged file must go to 2 and leave this copy as it is.
    ASSERT_TRUE(data.WriteAtomic(path + ".corrupt-1", "earlier"));
    const std::string aside = data.KeepAside(path);
    EXPECT_EQ(aside, path + ".corrupt-2");
    EXPECT_FALSE(data.Exists(path));
    EXPECT_EQ(data.Read(aside), "{broken");
    EXPECT_EQ(data.Read(path + ".corrupt-1"), "earlier");
    EXPECT_EQ(data.KeepAside(path), "") << "nothing left to move";
}

// A process id that no process has any more.
pid_t GoneProcess() {
    // The id is free only once waitpid has reaped the child, since a zombie still counts as
    // existing. The child leaves by _exit so that it runs none of the exit handlers it inherited
    // and flushes no copied output.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(DataFolderTest, OpeningTheFolderRemovesOnlyStaleTemporariesOfOurNaming) {
    const std::string gone = std::to_string(GoneProcess());
    const std::string path = data.PathOf("save.json");
    ASSERT_TRUE(data.WriteAtomic(path, "{\"highScore\":5}"));
    // A save killed between its write and its rename leaves a full copy.
    std::ofstream(path + ".tmp-" + gone) << "{\"highScore\":6}";
    // Apart from the save itself, each name misses one condition for removal: the writer is alive,
    // something follows the id, the ending is no number, nothing stands before .tmp-, or the id is
    // absent.
    const std::vector<std::string> kept = {
        "save.json",
        "save.json.tmp-1",                              // its writer still runs
        "save.json.tmp-" + std::to_string(::getpid()),  // ours, this very process
        "save.json.tmp-" + gone + ".bak",
        "notes.tmp-x",  // other naming
        ".tmp-" + gone,
        "save.json.tmp-",
    };
    for (const std::string& name : kept)
        if (name != "save.json") std::ofstream(data.Root() + "/" + name) << "x";
    fs::create_directory(data.Root() + "/pics.tmp-" + gone);  // not a file of ours

    // The fixture's folder was opened before these files existed, so only a second opening can
    // clear them.
    Engine::DataFolder reopened{data.Root(), log, actions};
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("pics.tmp-" + gone);
    // Comparing whole sets catches a stale file that stayed as well as a kept one that went.
    EXPECT_EQ(FilesIn(data.Root()), expected);
    EXPECT_TRUE(log.Contains("save.json.tmp-" + gone));
    EXPECT_EQ(reopened.Read(path), "{\"highScore\":5}");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DataFolderTest, KeepAsideNeverOverwritesACopyAndKeepsTheNewestFew) {
    struct Case {
        const char* name;
        std::vector<int> present;  // numbers of earlier copies
        int aside;
        std::vector<int> left;
    };
    std::vector<int> thousand(1000);
    std::iota(thousand.begin(), thousand.end(), 1);
    // The new number is one above the highest present, not the first gap: 3 and 7 give 8. Then the
    // five highest stay, so copies 1 to 1000 plus the new 1001 leave 997 to 1001.
    const std::vector<Case> cases = {
        {"first", {}, 1, {1}},
        {"gaps", {3, 7}, 8, {3, 7, 8}},
        {"a thousand", thousand, 1001, {997, 998, 999, 1000, 1001}},
    };
    const std::string path = data.PathOf("save.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data.Root());
        fs::create_directories(data.Root());
        // Each earlier copy holds its own number as text, so reading it back shows that it was
        // neither overwritten nor renumbered.
        for (int n : c.present) std::ofstream(path + ".corrupt-" + std::to_string(n)) << n;
        std::ofstream(path) << "{broken";

        EXPECT_EQ(data.KeepAside(path), path + ".corrupt-" + std::to_string(c.aside));
        EXPECT_EQ(data.Read(path + ".corrupt-" + std::to_string(c.aside)), "{broken");
        std::set<std::string> expected;
        for (int n : c.left) expected.insert("save.json.corrupt-" + std::to_string(n));
        EXPECT_EQ(FilesIn(data.Root()), expected);
        for (int n : c.left) {
            if (n == c.aside) continue;
            EXPECT_EQ(data.Read(path + ".corrupt-" + std::to_string(n)), std::to_string(n));
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A name too long for the copy's suffix cannot be kept aside: the file is then left alone.
TEST_F(DataFolderTest, ADamagedFileThatCannotBeKeptAsideIsLeftAlone) {
    // 250 characters fit the usual limit of 255 bytes for a file name, but .corrupt-1 adds 10 and
    // makes 260, so the move fails.
    const std::string path = data.PathOf(std::string(250, 's'));
    fs::create_directories(data.Root());
    std::ofstream(path) << "{broken";
    EXPECT_EQ(data.KeepAside(path), "");
    EXPECT_TRUE(log.Contains("cannot keep damaged file"));

    log.Clear();
    EXPECT_FALSE(data.WriteAtomic(path, "{}"));
    // The message is the real check. A temporary name would be too long as well, at least 250 + 5
    // + 1 = 256, so a false result alone would not show that the save was refused.
    EXPECT_TRUE(log.Contains("not saving " + path));
    // After the failed KeepAside this path is refused for removal as well as for saving, which
    // keeps the only copy of the damaged bytes.
    EXPECT_FALSE(data.Remove(path));
    EXPECT_TRUE(log.Contains("not removing " + path));
    EXPECT_EQ(data.Read(path), "{broken");
    // Only that file.
    EXPECT_TRUE(data.WriteAtomic(data.PathOf("other.json"), "{}"));
}

}  // namespace
