// Scene loads decode their pictures in parallel, and an announced scene's pictures ahead of
// its load: the same pixels as one thread decoding them, each decoded once, one copy of each
// kept, what no scene uses freed at the change, bad pictures and names reported as before,
// and a run that ends with decoding in flight ends cleanly.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "engine/core/Label.h"
#include "engine/resources/ImageCodec.h"
#include "engine/scene/ScenePictures.h"
#include "engine/ui/Image.h"
#include "quendle/dunkora/QDSceneLoader.h"
#include "yamble/tasks/YCoreExt.h"

namespace {

namespace fs = std::filesystem;
using Colour = std::array<unsigned char, 4>;

constexpr Colour kRed{200, 10, 10, 255};
constexpr Colour kBlue{10, 10, 200, 255};

class SceneLoadTest : public testing::Test {
  protected:
    SceneLoadTest() {
        fs::create_directories(content);
        fs::copy_file("content/materials.json", content + "/materials.json");
    }
    ~SceneLoadTest() override {
        runs.clear();
        fs::remove_all(base);
    }

    void WritePng(const std::string& path, Colour colour) {
        Engine::Texture t{3, 2, {}};
        for (int i = 0; i < 6; ++i) t.rgba.insert(t.rgba.end(), colour.begin(), colour.end());
        std::vector<unsigned char> png;
        std::string error;
        ASSERT_TRUE(Engine::EncodePng(t, png, error)) << error;
        Write(path + ".png", std::string(png.begin(), png.end()));
    }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path file = fs::path(content) / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // One object per picture, named after its position: "P0", "P1", ...
    void WriteScene(const std::string& name, const std::vector<std::string>& sprites,
                    const std::string& extra = "") {
        std::string objects = extra;
        for (std::size_t i = 0; i < sprites.size(); ++i)
            objects += std::string(objects.empty() ? "" : ",") + R"({"name": "P)" +
                       std::to_string(i) + R"(", "components": [{"type": "Image", "sprite": ")" +
                       sprites[i] + R"("}]})";
        Write("scenes/" + name + ".scene.json", R"({"format": 1, "objects": [)" + objects + "]}");
    }

    Engine::Runtime& Run(int workers = -1) {
        Engine::Settings s = Testing::HeadlessSettings(base + "/data");
        s.contentDir = content;
        s.decodeWorkers = workers;
        auto& rt = *runs.emplace_back(std::make_unique<Engine::Runtime>(s));
        rt.log.SetEcho(false);
        return rt;
    }
    static bool Switch(Engine::Runtime& rt, const std::string& name) {
        if (!rt.scenes.LoadScene(name)) return false;
        rt.scenes.EndFrame();
        return rt.scenes.Active().Name() == name;
    }
    static void WaitForPrefetch(Engine::Runtime& rt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (rt.resources.Prefetching() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(rt.resources.Prefetching()) << "the prefetch never ended";
    }
    static Engine::SpritePtr On(Engine::Runtime& rt, int object) {
        Engine::SceneObject* o = rt.scenes.Active().Find(Engine::Label("P", object));
        Engine::Image* image = o ? o->GetComponent<Engine::Image>() : nullptr;
        return image ? image->sprite : nullptr;
    }
    static Colour ColourOf(const Engine::SpritePtr& sprite) {
        if (!sprite || sprite->rgba.size() < 4) return {};
        return {sprite->rgba[0], sprite->rgba[1], sprite->rgba[2], sprite->rgba[3]};
    }

    std::string base = Testing::HeadlessRun::FreshDataDir();
    std::string content = base + "/content";
    std::vector<std::unique_ptr<Engine::Runtime>> runs;
};

// The shipped game scene, every picture it names: one thread against the worker pool.
TEST_F(SceneLoadTest, ParallelDecodingGivesTheSamePixelsAsOneThread) {
    const std::vector<std::string> paths =
        Engine::ScenePicturesOfFile("content/scenes/Game.scene.json", "content");
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources one("content", log, 0), pool("content", log, 4);
    pool.DecodeAll(paths);
    int pictures = 0;
    for (const std::string& path : paths) {
        Engine::SpritePtr expected = one.TryLoadSprite(path), got = pool.TryLoadSprite(path);
        ASSERT_EQ(got == nullptr, expected == nullptr) << path;
        if (!expected) continue;
        ++pictures;
        EXPECT_EQ(got->width, expected->width) << path;
        EXPECT_EQ(got->height, expected->height) << path;
        EXPECT_TRUE(got->rgba == expected->rgba) << path;
    }
    EXPECT_GT(pictures, 50);
    EXPECT_TRUE(log.Errors().empty());
}

// The files are repainted once the prefetch has decoded them: a load that decoded them again
// would show the new colour.
TEST_F(SceneLoadTest, ALoadTakesTheAnnouncedScenesPicturesWithoutDecodingAgain) {
    for (const char* p : {"sprites/a", "sprites/b", "sprites/shared", "sprites/in_template"})
        WritePng(p, kRed);
    Write("objects/Piece.object.json", R"({"name": "T", "components": [
        {"type": "Image", "sprite": "sprites/in_template"}]})");
    WriteScene("First", {"sprites/shared"});
    WriteScene("Next", {"sprites/a", "sprites/b", "sprites/shared", "sprites/a"},
               R"({"template": "objects/Piece"})");
    Engine::Runtime& rt = Run();
    ASSERT_TRUE(Switch(rt, "First"));
    const Engine::SpritePtr shared = On(rt, 0);

    ASSERT_TRUE(rt.scenes.Prefetch("Next"));
    WaitForPrefetch(rt);
    rt.resources.UnloadUnused();  // a page change in the running scene keeps the announcement
    for (const char* p : {"sprites/a", "sprites/b", "sprites/in_template"}) WritePng(p, kBlue);
    ASSERT_TRUE(Switch(rt, "Next"));

    for (int i = 0; i < 4; ++i) EXPECT_EQ(ColourOf(On(rt, i)), kRed) << "P" << i;
    EXPECT_EQ(On(rt, 0), On(rt, 3));
    EXPECT_EQ(On(rt, 2), shared) << "a picture both scenes use is kept once";
    Engine::SceneObject* piece = rt.scenes.Active().Find("T");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(ColourOf(piece->GetComponent<Engine::Image>()->sprite), kRed);
    EXPECT_TRUE(rt.log.Errors().empty());
}

// The game's way to change scenes: the loader's batch announces the scene as it fades in, and
// the switch after the fade takes what was decoded meanwhile.
TEST_F(SceneLoadTest, TheLoadersSceneChangeDecodesThePicturesDuringTheFadeIn) {
    WritePng("sprites/a", kRed);
    WriteScene("Next", {"sprites/a"});
    Engine::Runtime& rt = Run();
    ASSERT_TRUE(rt.scenes.LoadSceneFromText("Start", R"({"format": 1, "objects": [
        { "name": "Overlay", "components": [
            { "type": "QDSceneLoader", "canvasGroup": "@Overlay" }, { "type": "CanvasGroup" } ] } ]})"));
    Engine::SceneObject& overlay = *rt.scenes.Active().Find("Overlay");
    auto& loader = *overlay.GetComponent<Quendle::Dunkora::QDSceneLoader>();
    rt.scenes.MarkPersistent(overlay);
    loader.InitSystem();

    Yamble::Core::YCoreExt::LoadScene(loader, "Next");
    WaitForPrefetch(rt);
    WritePng("sprites/a", kBlue);
    for (int i = 0; i < 120 && rt.scenes.Active().Name() != "Next"; ++i) {
        loader.UpdateSystem(rt.settings.fixedDelta);
        rt.Frame(rt.settings.fixedDelta);
    }
    ASSERT_EQ(rt.scenes.Active().Name(), "Next");
    EXPECT_EQ(ColourOf(On(rt, 0)), kRed);
    EXPECT_TRUE(rt.log.Errors().empty());
}

// Loads that come while the announced pictures are still being decoded, or with no workers
// at all: they wait for, or decode, what is missing, and get every picture right.
TEST_F(SceneLoadTest, ALoadRightAfterTheAnnouncementGetsEveryPicture) {
    std::vector<std::string> sprites;
    for (int i = 0; i < 40; ++i) {
        sprites.push_back("sprites/p" + std::to_string(i));
        WritePng(sprites.back(), {static_cast<unsigned char>(i), 1, 2, 255});
    }
    WriteScene("Next", sprites);
    for (int workers : {0, 1, 4}) {
        SCOPED_TRACE("workers: " + std::to_string(workers));
        Engine::Runtime& rt = Run(workers);
        rt.scenes.Prefetch("Next");
        ASSERT_TRUE(Switch(rt, "Next"));
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(ColourOf(On(rt, i)), (Colour{static_cast<unsigned char>(i), 1, 2, 255}));
        EXPECT_TRUE(rt.log.Errors().empty());
        runs.clear();
    }
}

// What the old scene alone used, and what was decoded for a scene that never came, is gone
// after the change: asked for again, the repainted file is read.
TEST_F(SceneLoadTest, AChangeFreesWhatNoSceneUsesAndWhatWasAnnouncedInVain) {
    for (const char* p : {"sprites/old", "sprites/ahead", "sprites/kept"}) WritePng(p, kRed);
    WriteScene("Old", {"sprites/old", "sprites/kept"});
    WriteScene("Ahead", {"sprites/ahead"});
    WriteScene("New", {"sprites/kept"});
    Engine::Runtime& rt = Run();
    ASSERT_TRUE(Switch(rt, "Old"));
    ASSERT_TRUE(rt.scenes.Prefetch("Ahead"));
    WaitForPrefetch(rt);
    ASSERT_TRUE(Switch(rt, "New"));

    for (const char* p : {"sprites/old", "sprites/ahead", "sprites/kept"}) WritePng(p, kBlue);
    EXPECT_EQ(ColourOf(rt.resources.LoadSprite("sprites/old")), kBlue);
    EXPECT_EQ(ColourOf(rt.resources.LoadSprite("sprites/ahead")), kBlue);
    EXPECT_EQ(ColourOf(rt.resources.LoadSprite("sprites/kept")), kRed) << "the new scene uses it";
    EXPECT_TRUE(rt.log.Errors().empty());
}

// The same messages as one thread gives, once each however often a picture is named, and
// the good pictures around the bad ones load.
TEST_F(SceneLoadTest, BadPicturesInAParallelBatchAreReportedOnceAndTheRestLoad) {
    WritePng("sprites/good", kRed);
    Write("sprites/junk.png", "this is not a picture");
    WritePng("sprites/cut", kRed);
    fs::resize_file(fs::path(content) / "sprites/cut.png", 40);
    const std::vector<std::string> sprites = {"sprites/junk",    "sprites/good", "sprites/missing",
                                              "sprites/cut",     "sprites/junk", "sprites/missing",
                                              "sprites/good_too"};
    WritePng("sprites/good_too", kBlue);
    WriteScene("Bad", sprites);
    std::vector<std::string> oneThread;
    for (int workers : {0, 4}) {
        SCOPED_TRACE("workers: " + std::to_string(workers));
        Engine::Runtime& rt = Run(workers);
        rt.scenes.Prefetch("Bad");
        ASSERT_TRUE(Switch(rt, "Bad"));
        EXPECT_EQ(ColourOf(On(rt, 1)), kRed);
        EXPECT_EQ(ColourOf(On(rt, 6)), kBlue);
        for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(On(rt, i), nullptr) << "P" << i;
        const std::vector<std::string> errors = rt.log.Errors();
        runs.clear();
        ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(errors);
        EXPECT_EQ(errors[0], "sprite cannot be decoded: " + content +
                                 "/sprites/junk.png: not a PNG or JPEG picture");
        EXPECT_TRUE(errors[1].starts_with("sprite cannot be decoded: " + content +
                                          "/sprites/cut.png: damaged PNG: "))
            << errors[1];
        EXPECT_EQ(errors[2], "Bad.scene.json: P2: Image.sprite: no sprite 'sprites/missing'");
        EXPECT_EQ(errors[3], "Bad.scene.json: P5: Image.sprite: no sprite 'sprites/missing'");
        if (workers == 0)
            oneThread = errors;
        else
            EXPECT_EQ(errors, oneThread);
    }
}

TEST_F(SceneLoadTest, ASceneThatDoesNotExistIsRefusedWithAClearMessage) {
    WritePng("sprites/a", kRed);
    WriteScene("Here", {"sprites/a"});
    Write("scenes/Broken.scene.json", "{ not json");
    Engine::Runtime& rt = Run();
    ASSERT_TRUE(Switch(rt, "Here"));
    for (const char* name : {"Nowhere", "", "../scenes/Here", "sub/Here"}) {
        SCOPED_TRACE(name);
        rt.log.Clear();
        EXPECT_FALSE(rt.scenes.Prefetch(name));
        EXPECT_TRUE(rt.log.Errors().empty()) << "the load that follows says it";
        EXPECT_FALSE(rt.scenes.LoadScene(name));
        EXPECT_EQ(rt.log.Errors(),
                  std::vector<std::string>{"scene not found: " + std::string(name)});
    }
    rt.log.Clear();
    EXPECT_TRUE(rt.scenes.Prefetch("Broken"));  // there, but not a scene: nothing to decode
    EXPECT_FALSE(Switch(rt, "Broken"));
    EXPECT_EQ(rt.scenes.Active().Name(), "Here");
    EXPECT_TRUE(rt.log.Contains("scene 'Broken' was not loaded; the current scene stays"));
    EXPECT_EQ(ColourOf(On(rt, 0)), kRed);
}

// The shipped game scene's pictures are still being decoded when the run ends, at different
// points of the work.
TEST_F(SceneLoadTest, ARunEndsCleanlyWithAPrefetchInFlight) {
    for (int wait : {0, 1, 5}) {
        Engine::Settings s = Testing::HeadlessSettings(base + "/data");
        auto rt = std::make_unique<Engine::Runtime>(s);
        rt->log.SetEcho(false);
        ASSERT_TRUE(rt->scenes.Prefetch("Game"));
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        EXPECT_TRUE(rt->log.Errors().empty());
        rt.reset();
    }
}

}  // namespace
