#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "HeadlessRun.h"
#include "yamble/serialization/JsonDataSerializer.h"
#include "yamble/serialization/LoadOrCreate.h"

namespace fs = std::filesystem;
using namespace Yamble::Serialization;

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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each run is a new app start on the same data folder.
struct AppStarts : testing::Test {
    AppStarts() : dir(Testing::HeadlessRun::FreshDataDir()) {}
    ~AppStarts() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::unique_ptr<Engine::Runtime> NewRun() {
        auto rt = std::make_unique<Engine::Runtime>(Testing::HeadlessSettings(dir));
        rt->log.SetEcho(false);
        return rt;
    }
    std::string dir;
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
