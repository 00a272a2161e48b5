// The data folder: bare file names only, atomic saves, damaged files moved aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public testing::Test {
  protected:
    DataFolderTest() { log.SetEcho(false); }
    ~DataFolderTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    std::string TempOf(const std::string& path) const {
        return path + ".tmp-" + std::to_string(::getpid());
    }

    static fs::path FreshRoot() {
        static int counter = 0;
        return fs::temp_directory_path() /
               ("dunkora-data-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    }

    fs::path root = FreshRoot();
    Engine::Log log;
    Engine::DataFolder data{(root / "saves").string(), log};
};

TEST_F(DataFolderTest, PathOfTakesOnlyBareNames) {
    EXPECT_EQ(data.PathOf("arcadesplat.json"), data.Root() + "/arcadesplat.json");
    EXPECT_EQ(data.PathOf("3_pic.png"), data.Root() + "/3_pic.png");
    for (const char* bad : {"", "../x", "a/b", "/etc/passwd", "a\\b", "..", "x..y"}) {
        log.Clear();
        EXPECT_EQ(data.PathOf(bad), "") << bad;
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
    EXPECT_EQ(data.PathOf(std::string_view("a\0b", 3)), "");
}

TEST_F(DataFolderTest, WritesCreatingTheFolderAndReadsBack) {
    const std::string path = data.PathOf("save.json");
    EXPECT_FALSE(data.Read(path));
    ASSERT_TRUE(data.WriteAtomic(path, "{\"highScore\":3}"));
    EXPECT_EQ(data.Read(path), "{\"highScore\":3}");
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
    fs::create_directory(TempOf(path));  // the temporary file cannot be created
    EXPECT_FALSE(data.WriteAtomic(path, "new"));
    EXPECT_EQ(data.Read(path), "old");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(DataFolderTest, TemporaryFileLeftByACrashIsIgnored) {
    const std::string path = data.PathOf("save.json");
    ASSERT_TRUE(data.WriteAtomic(path, "old"));
    std::ofstream(TempOf(path)) << "half wri";  // died before the rename
    EXPECT_EQ(data.Read(path), "old");
    ASSERT_TRUE(data.WriteAtomic(path, "new"));
    EXPECT_EQ(data.Read(path), "new");
    EXPECT_FALSE(fs::exists(TempOf(path)));
}

TEST_F(DataFolderTest, KeepAsidePicksTheNextFreeNumber) {
    const std::string path = data.PathOf("save.json");
    ASSERT_TRUE(data.WriteAtomic(path, "{broken"));
    ASSERT_TRUE(data.WriteAtomic(path + ".corrupt-1", "earlier"));
    const std::string aside = data.KeepAside(path);
    EXPECT_EQ(aside, path + ".corrupt-2");
    EXPECT_FALSE(data.Exists(path));
    EXPECT_EQ(data.Read(aside), "{broken");
    EXPECT_EQ(data.Read(path + ".corrupt-1"), "earlier");
    EXPECT_EQ(data.KeepAside(path), "") << "nothing left to move";
}

}  // namespace
