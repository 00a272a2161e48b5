/*
 * Saves small records as JSON and reads them back, checking the exact text, the files left in the
 * folder and the errors in the run's log. Each test works inside a run whose data folder supplies
 * the path, and the serializer is handed only that path. A second run over the same folder plays
 * the next start of the app. Writes may still be pending after a save, so the folder listing
 * flushes them first.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppStarts.h"
#include "engine/app/Runtime.h"
#include "yamble/serialization/JsonDataSerializer.h"

namespace fs = std::filesystem;
using Testing::ReadFile;
using Yamble::Serialization::JsonDataSerializer;

namespace {

struct Progress {
    int highScore = 0;
    template <class F>
    static void JsonMembers(F& f) {
        f.Member("highScore", &Progress::highScore);
    }
};

struct Inner {
    int x = 0;
    template <class F>
    static void JsonMembers(F& f) {
        f.Member("x", &Inner::x);
    }
};

// Members deliberately not in alphabetical order.
struct Mixed {
    // These initial values are also what a loaded record keeps for a member its file lacks.
    int zebra = 1;
    std::string name = "jelly";
    float speed = 0.5f;
    bool on = true;
    std::vector<int> scores{3, 4};
    Inner inner{2};
    template <class F>
    static void JsonMembers(F& f) {
        // The order of these calls is the order in the file. A writer that sorted the names would
        // put "inner" first and "zebra" last.
        f.Member("zebra", &Mixed::zebra);
        f.Member("name", &Mixed::name);
        f.Member("speed", &Mixed::speed);
        f.Member("on", &Mixed::on);
        f.Member("scores", &Mixed::scores);
        f.Member("inner", &Mixed::inner);
    }
};

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Lists the plain file names. They are sorted because a directory is walked in no particular
// order, and the run is only asked for when one exists.
std::vector<std::string> FilesIn(const std::string& dir) {
    if (Engine::Runtime::Exists()) Engine::CurrentRun().data.Flush();  // what the writer holds
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The serializer lives as long as the test, while the runs it works with may come and go.
struct SavedFiles : Testing::AppStarts {
    JsonDataSerializer serializer;
};

}  // namespace

TEST_F(SavedFiles, FirstRunCreatesTheFileAndTheNextRunReadsItBack) {
    {
        // This block ends the first run before the second is made, so the 42 read below can only
        // come from the file.
        auto rt = NewRun();
        const std::string path = rt->data.PathOf("arcadesplat.json");
        EXPECT_FALSE(serializer.Exists(path));
        // A missing file gives a null record and not one filled with defaults, so the caller can
        // tell a first run apart.
        EXPECT_EQ(serializer.Load<Progress>(path), nullptr);
        ASSERT_TRUE(serializer.Save(Progress{}, path, false));
        EXPECT_EQ(ReadFile(path), R"({"highScore":0})");
        ASSERT_TRUE(serializer.Save(Progress{42}, path, false));
    }
    auto rt = NewRun();
    auto loaded = serializer.Load<Progress>(rt->data.PathOf("arcadesplat.json"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->highScore, 42);
    EXPECT_TRUE(rt->log.Errors().empty());
}

TEST_F(SavedFiles, MembersAreWrittenInDeclarationOrderCompactOrIndented) {
    auto rt = NewRun();
    const std::string path = rt->data.PathOf("mixed.json");
    serializer.Save(Mixed{}, path, false);
    EXPECT_EQ(ReadFile(path),
              R"({"zebra":1,"name":"jelly","speed":0.5,"on":true,"scores":[3,4],"inner":{"x":2}})");

    serializer.Save(Mixed{}, path, true);
    // The first 30 characters end just after the "name" key and its colon and space, enough to
    // show the line breaks and the four-space indent.
    EXPECT_EQ(ReadFile(path).substr(0, 30), "{\n    \"zebra\": 1,\n    \"name\": ");

    Mixed changed;
    changed.zebra = 9;
    changed.name = "glaze";
    changed.inner.x = -3;
    serializer.Save(changed, path, true);
    auto back = serializer.Load<Mixed>(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->zebra, 9);
    EXPECT_EQ(back->name, "glaze");
    EXPECT_EQ(back->inner.x, -3);
    // The loaded list replaces the default one. Appending to it would give 3, 4, 3, 4.
    EXPECT_EQ(back->scores, (std::vector<int>{3, 4}));
}

TEST_F(SavedFiles, SavingAgainReplacesTheWholeContent) {
    auto rt = NewRun();
    const std::string path = rt->data.PathOf("arcadesplat.json");
    // The first text is the longer one, so writing the second over it without cutting the file
    // would leave a tail behind.
    serializer.Save(Progress{123456}, path, true);
    serializer.Save(Progress{7}, path, false);
    EXPECT_EQ(ReadFile(path), R"({"highScore":7})");
    // The save must also leave no temporary file beside the real one.
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"arcadesplat.json"});
}

TEST_F(SavedFiles, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    auto rt = NewRun();
    const std::string path = rt->data.PathOf("mixed.json");
    WriteFile(path, R"({"name":"old","extra":[1,2,3]})");
    auto loaded = serializer.Load<Mixed>(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "old");
    EXPECT_EQ(loaded->zebra, 1);
    EXPECT_EQ(loaded->inner.x, 2);
}

TEST_F(SavedFiles, ADamagedFileYieldsNoRecordIsLoggedAndKeptAside) {
    // The contents go from empty or cut-off text, through a wrong shape or type, to a number out
    // of range: 99999999999 is above 2147483647, the most a 32-bit int holds.
    const std::vector<std::string> contents = {
        "",
        "{\"highScore\":",
        "not json at all",
        "[1,2,3]",
        R"({"highScore":"lots"})",
        R"({"highScore":1.5})",
        R"({"highScore":true})",
        R"({"highScore":99999999999})",         // would wrap to another score
        "{\"highScore\":1,\"name\":\"\xff\"}",  // not UTF-8
    };
    for (const std::string& content : contents) {
        // A new run for each content, so that the single logged error belongs to this one.
        auto rt = NewRun();
        const std::string path = rt->data.PathOf("arcadesplat.json");
        WriteFile(path, content);

        EXPECT_EQ(serializer.Load<Progress>(path), nullptr) << content;
        ASSERT_EQ(rt->log.Errors().size(), 1u) << content;
        EXPECT_NE(rt->log.Errors()[0].find(path), std::string::npos) << rt->log.Errors()[0];
        EXPECT_NE(rt->log.Errors()[0].find("damaged"), std::string::npos) << rt->log.Errors()[0];
        // The damaged file has been moved away, which frees the path: the next save cannot
        // overwrite the copy that was kept.
        EXPECT_FALSE(serializer.Exists(path)) << content;

        const std::vector<std::string> files = FilesIn(dir);
        ASSERT_EQ(files.size(), 1u) << content;
        EXPECT_NE(files[0], "arcadesplat.json");
        // The copy has to hold the same bytes as before, even where they are not valid text.
        EXPECT_EQ(ReadFile(dir + "/" + files[0]), content);
        EXPECT_NE(rt->log.Errors()[0].find("kept aside as " + dir + "/" + files[0]),
                  std::string::npos)
            << rt->log.Errors()[0];

        // The owner starts afresh, and the damaged copy is still there.
        serializer.Save(Progress{}, path, false);
        EXPECT_EQ(FilesIn(dir).size(), 2u);
        // Each content needs an empty folder to start from, or the count of one file above would
        // fail on the next round.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

// A real save cut short in a child process: the file-size limit stops the temporary file
// part-way. The app ignores SIGXFSZ, so the write fails and the save is logged as failed;
// with the signal's default put back, the process dies mid-write, as in a crash before the
// rename, and the next start clears away the temporary it left.
TEST_F(SavedFiles, ASaveCutShortBeforeTheRenameLeavesTheOldFile) {
    struct Case {
        const char* name;
        bool crash;
    };
    const std::vector<Case> cases = {{"killed mid-write", true}, {"write refused", false}};
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must share this data folder
    for (const Case& c : cases) {
        auto rt = NewRun();
        const std::string path = rt->data.PathOf("arcadesplat.json");
        // The 50 is the old content that has to survive the save that is cut short.
        ASSERT_TRUE(serializer.Save(Progress{50}, path, false));

        // Runs only in the child process that EXPECT_EXIT makes, so the limits and the signal
        // setting below do not touch the parent.
        auto cutShortSave = [&] {
            // A run of its own: the parent's writer thread is not in the child.
            auto child = NewRun();
            // The default action of SIGXFSZ also dumps core, and a limit of zero keeps that file
            // from being written.
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (c.crash) std::signal(SIGXFSZ, SIG_DFL);
            // The limit holds for every file the process writes, so it is set only after the
            // child's run has been made. The new text is 23 bytes long, and 8 of them get as far
            // as {"highSc.
            const rlimit tiny{8, 8};  // a few bytes of the new content get written
            ::setrlimit(RLIMIT_FSIZE, &tiny);
            serializer.Save(Progress{123456789}, path, false);
            // The save may still be with the writer, so this waits until it has been tried. Only
            // then can the log below be relied on to show the failure.
            child->data.Flush();
            // _Exit skips destructors and exit handlers, so the child does not tidy up the folder
            // it shares with the parent. Code 0 means the expected error was logged, and 2 that it
            // was not.
            std::_Exit(child->log.Contains("cannot save " + path + ": File too large") ? 0 : 2);
        };
        if (c.crash)
            EXPECT_EXIT(cutShortSave(), testing::KilledBySignal(SIGXFSZ), "") << c.name;
        else
            EXPECT_EXIT(cutShortSave(), testing::ExitedWithCode(0), "") << c.name;

        EXPECT_EQ(ReadFile(path), R"({"highScore":50})") << c.name;
        // A crash leaves its half-written temporary; a failed write cleans up after itself.
        EXPECT_EQ(FilesIn(dir).size(), c.crash ? 2u : 1u) << c.name;
        // Ends the old run first. Assigning directly would make the new run while the old one
        // still existed.
        rt.reset();
        rt = NewRun();
        EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"arcadesplat.json"}) << c.name;

        auto loaded = serializer.Load<Progress>(path);
        ASSERT_NE(loaded, nullptr) << c.name;
        EXPECT_EQ(loaded->highScore, 50) << c.name;
        // Saving has to work again after the failure, with nothing left over that blocks it.
        ASSERT_TRUE(serializer.Save(Progress{60}, path, false)) << c.name;
        EXPECT_EQ(serializer.Load<Progress>(path)->highScore, 60) << c.name;
        // An error from a pending write would reach the log only once that write is done, so the
        // check waits for it.
        rt->data.Flush();
        EXPECT_TRUE(rt->log.Errors().empty()) << c.name;

        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(SavedFiles, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    auto rt = NewRun();
    const std::string path = rt->data.PathOf("arcadesplat.json");
    // Nothing is at the path yet. The empty error log at the end shows that this call was not
    // treated as a failure.
    serializer.Delete(path);
    serializer.Save(Progress{1}, path, false);
    ASSERT_TRUE(serializer.Exists(path));
    serializer.Delete(path);
    EXPECT_FALSE(serializer.Exists(path));
    EXPECT_TRUE(rt->log.Errors().empty());
}
