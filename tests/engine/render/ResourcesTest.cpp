// Sprites and fonts by resource path: decoding, caching, missing and damaged files, refused
// paths.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "HeadlessRun.h"
#include "engine/core/Log.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder with a content folder inside it. Files can thus be placed within
// the reach of the resources or just outside.
class ResourcesTest : public testing::Test {
  protected:
    ResourcesTest() { log.SetEcho(false); }
    // Runs before the members are destroyed, so the resources still exist while their files are
    // deleted.
    ~ResourcesTest() override { fs::remove_all(base); }

    // A width x height PNG whose first pixel is `first` and the rest opaque white.
    void WritePng(const std::string& relative, int w, int h, std::array<unsigned char, 4> first) {
        // Needs at least one pixel, because the four bytes of the first one are then copied over
        // the white fill.
        Engine::Texture t{w, h, std::vector<unsigned char>(std::size_t(w * h * 4), 255)};
        std::copy(first.begin(), first.end(), t.rgba.begin());
        std::vector<unsigned char> png;
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Engine::EncodePng(t, png, error)) << error;
        WriteText(relative, std::string(png.begin(), png.end()));
    }
    // The path is relative to the base folder, so files meant to be loaded need the content/
    // prefix.
    void WriteText(const std::string& relative, const std::string& text) {
        fs::create_directories(fs::path(base + "/" + relative).parent_path());
        // Binary mode keeps PNG bytes from being changed by newline translation on platforms that
        // do it.
        std::ofstream(base + "/" + relative, std::ios::binary) << text;
    }

    // The order of these four members matters: content is built from base, and resources from
    // content and log.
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
    // The first two pixels. Premultiplied storage would have turned 200 at alpha 128 into about
    // 100, so the unchanged values show straight alpha.
    EXPECT_EQ((std::vector<unsigned char>(dot->rgba.begin(), dot->rgba.begin() + 8)),
              (std::vector<unsigned char>{200, 100, 50, 128, 255, 255, 255, 255}));
    EXPECT_EQ(resources.LoadSprite("sprites/ui/dot"), dot);
    EXPECT_TRUE(resources.HasSprite("sprites/ui/dot"));

    // The test still holds the old sprite, so its address cannot be reused and a different pointer
    // really means a new decode.
    resources.Unload("sprites/ui/dot");
    Engine::SpritePtr reloaded = resources.LoadSprite("sprites/ui/dot");
    EXPECT_NE(reloaded, dot);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourcesTest, MissingSpriteLogsOncePerPathAndTryLoadIsQuiet) {
    // The quiet lookup comes first on purpose: it must not mark the path as reported, because
    // LoadSprite still has to log it afterwards.
    EXPECT_EQ(resources.TryLoadSprite("sprites/missing"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(resources.HasSprite("sprites/missing"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(resources.LoadSprite("sprites/missing"), nullptr);
    EXPECT_EQ(resources.LoadSprite("sprites/other"), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"sprite not found: sprites/missing",
                                                      "sprite not found: sprites/other"}));
}

// Once in the game, once per scene field in the checker, and the sprite shows nothing.
TEST_F(ResourcesTest, DamagedSpriteIsOneErrorAndACheckerProblem) {
    WritePng("content/sprites/ui/dot.png", 2, 2, {1, 2, 3, 255});
    std::ifstream in(content + "/sprites/ui/dot.png", std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // Flips one bit halfway through the file. The signature in the first eight bytes stays intact,
    // so the file is recognised as a PNG and then fails as damaged, unlike the junk file.
    png[png.size() / 2] ^= 0x20;
    WriteText("content/sprites/ui/broken.png", png);
    WriteText("content/sprites/ui/junk.png", "this is not a picture");

    const char* scene = R"({"format": 1, "objects": [{"name": "A", "components": [
        {"type": "Image", "sprite": "sprites/ui/broken"}]}, {"name": "B", "components": [
        {"type": "Image", "sprite": "sprites/ui/dot"}]}, {"name": "C", "components": [
        {"type": "Image", "sprite": "sprites/ui/junk"}]}]})";
    // Problems come in scene order, A then C. The good sprite of B sits between them to show that
    // the checker goes on after a failure and reports nothing for it.
    const auto problems = Engine::CheckSceneText("scenes/S.scene.json", scene, &resources);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(
        problems[0].starts_with("scenes/S.scene.json: A: Image.sprite: sprite "
                                "'sprites/ui/broken' cannot be decoded: damaged PNG: "))
        << problems[0];
    EXPECT_EQ(problems[1],
              "scenes/S.scene.json: C: Image.sprite: sprite 'sprites/ui/junk' "
              "cannot be decoded: not a PNG or JPEG picture");
    EXPECT_TRUE(log.Errors().empty()) << "the checker reports, it does not log";

    // The checker has already met this file, yet the first load here must still log, and the two
    // after it must not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(resources.LoadSprite("sprites/ui/broken"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].starts_with("sprite cannot be decoded: " + content +
                                            "/sprites/ui/broken.png: damaged PNG: "))
        << log.Errors()[0];
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderAreRefused) {
    WritePng("outside.png", 1, 1, {1, 2, 3, 255});  // what "../outside" would reach
    WritePng("content/sprites/ui/dot.png", 1, 1, {1, 2, 3, 255});
    // Two climb out with .. segments and reach the picture written above, one is absolute, and one
    // uses backslashes. The last names a file that exists, so its refusal comes from the form of
    // the path.
    for (const char* path :
         {"../outside", "sprites/../../outside", "/etc/passwd", "sprites\\ui\\dot"}) {
        log.Clear();
        EXPECT_EQ(resources.LoadSprite(path), nullptr) << path;
        EXPECT_EQ(resources.FindFile(path, {".png"}), "") << path;
        // Not an exact count, since LoadSprite and FindFile are both tried on the path. The text
        // has to say refused, which tells it from an ordinary missing file.
        ASSERT_FALSE(log.Errors().empty()) << path;
        EXPECT_NE(log.Errors()[0].find("refused"), std::string::npos) << log.Errors()[0];
    }
}

TEST_F(ResourcesTest, FontsFallBackToTheDefaultAndAreCachedPerSize) {
    Engine::FontPtr a = resources.LoadFont("fonts/body", 24);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->handle, nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/body", 24), a);
    // The size is part of the cache key, so 30 gives another font object even though both sizes
    // fall back to the same default.
    EXPECT_NE(resources.LoadFont("fonts/body", 30), a);
    EXPECT_TRUE(log.Errors().empty());
    // The fallback is noted in the log but does not count as an error.
    EXPECT_TRUE(log.Contains("font not found: fonts/body"));  // this content folder has none
}

}  // namespace

// The caches count what they hold: everything is reserved, what a piece still holds is
// allocated too, and forgetting the unused frees exactly the difference.
TEST_F(ResourcesTest, MemoryCountsWhatIsHeldAndWhatOnlyTheCacheKeeps) {
    WritePng("content/sprites/a.png", 100, 50, {0, 0, 0, 255});
    WritePng("content/sprites/b.png", 10, 10, {0, 0, 0, 255});
    EXPECT_EQ(resources.Memory().reserved, 0);
    Engine::SpritePtr a = resources.LoadSprite("sprites/a");
    // The pointer to b is a temporary that is gone after this statement, which leaves the cache as
    // its only holder. The one to a is kept.
    ASSERT_TRUE(a && resources.LoadSprite("sprites/b"));
    EXPECT_EQ(a->Bytes(), 100 * 50 * 4);
    // 20000 bytes for a and 400 for b: 20400 reserved, of which 20000 are allocated. Unloading the
    // unused then frees the 400.
    const std::int64_t both = a->Bytes() + 10 * 10 * 4;
    EXPECT_EQ(resources.Memory().reserved, both);
    EXPECT_EQ(resources.Memory().allocated, a->Bytes());
    resources.UnloadUnused();
    EXPECT_EQ(resources.Memory().reserved, a->Bytes());
    // Dropping the last outside pointer lowers the allocated count at once, but the pixels stay
    // reserved until the next UnloadUnused.
    a.reset();
    EXPECT_EQ(resources.Memory().allocated, 0);
    resources.UnloadUnused();
    EXPECT_EQ(resources.Memory().reserved, 0);
}

TEST(ResourcesMemory, ADrawnSpriteCountsItsTextureToo) {
    Testing::HeadlessRun run;
    Engine::SceneObject& root = run.rt.scenes.Active().CreateRoot("Canvas");
    root.AddComponent<Engine::Canvas>();
    auto& image = root.CreateChild("Picture").AddComponent<Engine::Image>();
    image.sprite = run.rt.resources.LoadSprite("sprites/ui/panel");
    ASSERT_TRUE(image.sprite);
    // Widened before multiplying, to match the 64-bit byte counts.
    const std::int64_t pixels = std::int64_t(image.sprite->width) * image.sprite->height * 4;
    EXPECT_EQ(run.rt.resources.Memory().allocated, pixels);
    run.rt.Render();
    // Drawing adds a texture of four bytes per pixel, and the decoded pixels are kept beside it,
    // so the count doubles.
    EXPECT_EQ(run.rt.resources.Memory().allocated, 2 * pixels);
}
