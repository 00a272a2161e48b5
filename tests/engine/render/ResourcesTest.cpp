// Sprites and fonts by resource path: decoding, caching, missing files and refused paths.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

class ResourcesTest : public testing::Test {
  protected:
    ResourcesTest() { log.SetEcho(false); }
    ~ResourcesTest() override { fs::remove_all(base); }

    // A width x height PNG whose first pixel is `first` and the rest opaque white.
    void WritePng(const std::string& relative, int w, int h, SDL_Color first) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        static_cast<Uint32*>(s->pixels)[0] =
            SDL_MapRGBA(s->format, first.r, first.g, first.b, first.a);
        fs::create_directories(fs::path(base + "/" + relative).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (base + "/" + relative).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    void WriteText(const std::string& relative, const std::string& text) {
        fs::create_directories(fs::path(base + "/" + relative).parent_path());
        std::ofstream(base + "/" + relative) << text;
    }

    std::string base = Testing::HeadlessRun::FreshDataDir();
    std::string content = base + "/content";
    Engine::Log log;
    Engine::Resources resources{content, log};
};

TEST_F(ResourcesTest, DecodesPngToStraightAlphaAndCachesByPath) {
    WritePng("content/sprites/ui/dot.png", 3, 2, {200, 100, 50, 128});
    Engine::SpritePtr dot = resources.LoadSprite("sprites/ui/dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width, 3);
    EXPECT_EQ(dot->height, 2);
    ASSERT_EQ(dot->rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ((std::vector<unsigned char>(dot->rgba.begin(), dot->rgba.begin() + 8)),
              (std::vector<unsigned char>{200, 100, 50, 128, 255, 255, 255, 255}));
    EXPECT_EQ(resources.LoadSprite("sprites/ui/dot"), dot);
    EXPECT_TRUE(resources.HasSprite("sprites/ui/dot"));

    resources.Unload("sprites/ui/dot");
    Engine::SpritePtr reloaded = resources.LoadSprite("sprites/ui/dot");
    EXPECT_NE(reloaded, dot);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourcesTest, DecodesSvg) {
    WriteText("content/sprites/ui/bar.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
              R"(<rect width="40" height="20" fill="#ff0000"/></svg>)");
    Engine::SpritePtr bar = resources.LoadSprite("sprites/ui/bar");
    ASSERT_NE(bar, nullptr) << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_EQ(bar->width, 40);
    EXPECT_EQ(bar->height, 20);
    const unsigned char* centre = &bar->rgba[std::size_t((10 * 40 + 20) * 4)];
    EXPECT_EQ((std::vector<unsigned char>(centre, centre + 4)),
              (std::vector<unsigned char>{255, 0, 0, 255}));
}

TEST_F(ResourcesTest, MissingSpriteLogsOncePerPathAndTryLoadIsQuiet) {
    EXPECT_EQ(resources.TryLoadSprite("sprites/missing"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(resources.HasSprite("sprites/missing"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(resources.LoadSprite("sprites/missing"), nullptr);
    EXPECT_EQ(resources.LoadSprite("sprites/other"), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"sprite not found: sprites/missing",
                                                      "sprite not found: sprites/other"}));
}

TEST_F(ResourcesTest, UndecodableSpriteIsAnErrorNotACrash) {
    WriteText("content/sprites/broken.png", "this is not a picture");
    EXPECT_EQ(resources.LoadSprite("sprites/broken"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("sprite cannot be decoded"), std::string::npos)
        << log.Errors()[0];
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderAreRefused) {
    WritePng("outside.png", 1, 1, {1, 2, 3, 255});  // what "../outside" would reach
    WritePng("content/sprites/ui/dot.png", 1, 1, {1, 2, 3, 255});
    for (const char* path :
         {"../outside", "sprites/../../outside", "/etc/passwd", "sprites\\ui\\dot"}) {
        log.Clear();
        EXPECT_EQ(resources.LoadSprite(path), nullptr) << path;
        EXPECT_EQ(resources.FindFile(path, {".png"}), "") << path;
        ASSERT_FALSE(log.Errors().empty()) << path;
        EXPECT_NE(log.Errors()[0].find("refused"), std::string::npos) << log.Errors()[0];
    }
}

TEST_F(ResourcesTest, FontsFallBackToTheDefaultAndAreCachedPerSize) {
    Engine::FontPtr a = resources.LoadFont("fonts/body", 24);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->handle, nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/body", 24), a);
    EXPECT_NE(resources.LoadFont("fonts/body", 30), a);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Contains("font not found: fonts/body"));  // this content folder has none
}

}  // namespace
