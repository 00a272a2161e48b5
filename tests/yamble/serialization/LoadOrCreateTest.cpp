#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppStarts.h"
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
