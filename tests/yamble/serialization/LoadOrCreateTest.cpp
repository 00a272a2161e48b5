#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "AppStarts.h"
#include "DataFaults.h"
#include "FailingOpens.h"
#include "yamble/serialization/JsonDataSerializer.h"
#include "yamble/serialization/LoadOrCreate.h"

using namespace Yamble::Serialization;
using Testing::ReadFile;

namespace {

struct ArcadeProgress {
    int highScore = 0;
    template <class F>
    static void JsonMembers(F& f) {
        f.Member("highScore", &ArcadeProgress::highScore);
    }
};

constexpr const char* kFile = "arcadesplat.json";
constexpr const char* kCreated = "arcmoving progress data doesnt exist, create new";

struct AppStarts : Testing::AppStarts {
    JsonDataSerializer serializer;
};

}  // namespace

TEST_F(AppStarts, TheFirstStartCreatesTheFileAndLaterStartsReadItBack) {
    {
        auto rt = NewRun();
        const ArcadeProgress fresh = LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated);
        EXPECT_EQ(fresh.highScore, 0);
        EXPECT_EQ(ReadFile(dir + "/" + kFile), R"({"highScore":0})");
#ifndef NDEBUG
        EXPECT_TRUE(rt->log.Contains(kCreated));
#endif
        serializer.Save(ArcadeProgress{31}, rt->data.PathOf(kFile), false);
    }
    auto rt = NewRun();
    EXPECT_EQ(LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated).highScore, 31);
    EXPECT_FALSE(rt->log.Contains(kCreated));
    EXPECT_EQ(ReadFile(dir + "/" + kFile), R"({"highScore":31})");
    EXPECT_TRUE(rt->log.Errors().empty());
}

TEST_F(AppStarts, ADamagedFileStartsAfreshAndIsKeptAside) {
    std::ofstream(dir + "/" + kFile) << "{\"highScore\":12";
    auto rt = NewRun();
    EXPECT_EQ(LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated).highScore, 0);
    EXPECT_EQ(rt->log.Errors().size(), 1u);
    EXPECT_EQ(ReadFile(dir + "/" + kFile), R"({"highScore":0})");
    EXPECT_EQ(ReadFile(dir + "/" + kFile + ".corrupt-1"), "{\"highScore\":12");
}

// Older builds, or a player's editor, may have left the file indented: the start writes it
// back in the one-line form every later save uses.
TEST_F(AppStarts, AnIndentedFileIsReadAndRewrittenCompact) {
    std::ofstream(dir + "/" + kFile) << "{\n    \"highScore\": 31\n}\n";
    auto rt = NewRun();
    EXPECT_EQ(LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated).highScore, 31);
    EXPECT_EQ(ReadFile(dir + "/" + kFile), R"({"highScore":31})");
    EXPECT_TRUE(rt->log.Errors().empty());
}

// An intact save whose open fails is not damage. What may pass is tried again; otherwise the
// run goes on with a fresh record, and neither its first save nor the owner's save during
// play replaces the file, so the next start reads the player's progress back.
TEST_F(AppStarts, ASaveThatCannotBeOpenedIsNeverLost) {
    struct Case {
        const char* name;
        int error;
        int times;  // -1: every open fails
        bool read;
    };
    const Case cases[] = {
        {"interrupted once", EINTR, 1, true},       {"try again twice", EAGAIN, 2, true},
        {"interrupted for good", EINTR, -1, false}, {"device error", EIO, 1, false},
        {"too many open files", EMFILE, 1, false},  {"permission", EACCES, 1, false},
    };
    const std::string saved = "{\n    \"highScore\": 31\n}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir + "/" + kFile) << saved;
        {
            auto rt = NewRun();
            const std::string path = rt->data.PathOf(kFile);
            ArcadeProgress progress;
            {
                Testing::FailingOpens fault(path, c.error, c.times);
                progress = LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated);
            }
            EXPECT_EQ(progress.highScore, c.read ? 31 : 0);
            progress.highScore = 5;  // the owner plays on and saves
            EXPECT_EQ(serializer.Save(progress, path, false), c.read);
            if (c.read) {
                EXPECT_TRUE(rt->log.Errors().empty());
                continue;
            }
            EXPECT_TRUE(rt->log.Contains("saved data " + path + " cannot be read"));
            EXPECT_TRUE(rt->log.Contains("not saving " + path));
            EXPECT_EQ(ReadFile(path), saved);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
                << "nothing moved aside";
        }
        auto rt = NewRun();
        EXPECT_EQ(LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated).highScore, 31);
        EXPECT_TRUE(rt->log.Errors().empty());
    }
}

// A start on a data folder at fault and the owner's saves during play: the run goes on, one
// line says why, and the earlier save stays as it was for a start on the mended folder. (A
// folder in the file's place is moved aside at the start, see ArcadeProgressTest.)
TEST_F(AppStarts, AFolderAtFaultCostsNoSave) {
    const std::string saved = R"({"highScore":31})";
    for (const Testing::DataFault& fault : Testing::DataFaults()) {
        if (fault.kind == Testing::DataFault::Kind::FolderInTheFilesPlace) continue;
        SCOPED_TRACE(fault.name);
        const std::filesystem::path root = std::filesystem::path(dir) / "fault";
        const std::string data = fault.Make(root, kFile, saved);
        auto rt = std::make_unique<Engine::Runtime>(Testing::HeadlessSettings(data));
        rt->log.SetEcho(false);
        ArcadeProgress progress;
        {
            const Testing::DataFault::Enforced enforced(fault);
            progress = LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated);
            progress.highScore = 40;
            for (int i = 0; i < 3; ++i) {
                serializer.Save(progress, rt->data.PathOf(kFile), false);
                rt->data.Flush();  // written while the fault holds
            }
        }
        EXPECT_EQ(rt->log.Errors().size(), 1u);
        Testing::DataFault::Undo(root);
        rt.reset();
        if (fault.holdsSave) {
            EXPECT_EQ(ReadFile(data + "/" + kFile), saved);
            auto mended = std::make_unique<Engine::Runtime>(Testing::HeadlessSettings(data));
            mended->log.SetEcho(false);
            EXPECT_EQ(LoadOrCreate<ArcadeProgress>(serializer, kFile, kCreated).highScore, 31);
        }
        std::filesystem::remove_all(root);
    }
}
