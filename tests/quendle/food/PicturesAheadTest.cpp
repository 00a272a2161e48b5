// Pictures that a page change or a tap will show are decoded ahead, while the page plays: the
// next page's background and the one a skip jumps to, and the decor chooser's entries. Each picture
// is repainted once the announcement has decoded it, and what is shown afterwards still has the old
// colour.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "engine/ui/Image.h"
#include "quendle/food/QDBackground.h"
#include "quendle/food/QDPageMix.h"
#include "quendle/food/QDScrollSelectContainer.h"
#include "yamble/food/FoodRig.h"

namespace {

namespace fs = std::filesystem;
using Colour = std::array<unsigned char, 4>;
using FoodTesting::FoodRun;

// Proves that pictures are decoded before they are shown, by changing the files in between. The
// fixture paints red PNGs into a content folder of its own, and a test loads a scene over it and
// waits until prefetching ends. It then repaints the files blue and triggers the page change, the
// skip or the chooser. Red on screen means the earlier decode was used; blue means the file was
// read again at that moment. The wait must come before the repaint, or the prefetch itself could
// pick up blue.
constexpr Colour kRed{200, 10, 10, 255};
constexpr Colour kBlue{10, 10, 200, 255};

// Two plain pages whose ids match the pictures bg/mix and bg/chill, and a chooser whose `count` of
// 2 stands for glaze/_1 and glaze/_2. The chooser's template item starts inactive.
const char* kPages = R"(
  { "name": "Bg", "rect": { "sizeDelta": [100, 100] }, "components": [{ "type": "Image" },
      { "type": "QDBackground", "imgBg": "@Root/Bg", "resourceBgFolder": "bg" }] },
  { "name": "Chooser", "components": [{ "type": "CanvasGroup" }, { "type": "QDScrollSelectContainer",
      "canvasGroup": "@Root/Chooser", "scrollPanel": "@Root/Chooser", "parentItem": "@Root/Chooser",
      "templateItem": "@Root/Chooser/Item", "selectionModels": [
        { "id": "glaze", "resources": [{ "id": "glaze", "resourceFolder": "glaze", "count": 2 }] }] }],
    "children": [{ "name": "Item", "active": false, "components": [{ "type": "Image" },
        { "type": "QDScrollItem", "imgContent": "@Root/Chooser/Item" }] }] },
  { "name": "Pages", "children": [
    { "name": "Mix", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "mix" }] },
    { "name": "Chill", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "chill" }] } ] })";

// The mixing page's skip jumps over four pages to decorating.
const char* kSkipPages = R"(
  { "name": "Bg", "rect": { "sizeDelta": [100, 100] }, "components": [{ "type": "Image" },
      { "type": "QDBackground", "imgBg": "@Root/Bg", "resourceBgFolder": "bg" }] },
  { "name": "Skip", "rect": { "sizeDelta": [50, 50] }, "components": [{ "type": "Image" },
      { "type": "QDBtnBase" }] },
  { "name": "Pages", "children": [
    { "name": "Mix", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageMix", "id": "mix",
        "skipToPageIdx": 2, "btnSkip": "@Root/Skip" }] },
    { "name": "Chill", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "chill" }] },
    { "name": "Decor", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "decor" }] } ] })";

// Gives a test its own writable content folder, since the pictures are repainted while the scene
// runs.
class PicturesAheadTest : public testing::Test {
  protected:
    // Run from a working directory that holds content/. The audio is linked rather than copied,
    // through an absolute path, because a relative link target would be resolved from the new
    // folder.
    PicturesAheadTest() {
        fs::create_directories(content);
        fs::copy_file("content/materials.json", content + "/materials.json");
        fs::create_directory_symlink(fs::absolute("content/audio"), content + "/audio");
        for (const char* p : {"bg/mix", "bg/chill", "bg/decor", "glaze/_1", "glaze/_2"})
            Paint(p, kRed);
    }
    // The error_code overload reports a failed removal without throwing from the destructor.
    // remove_all doesn't follow symlinks, so the audio link goes and the real audio stays.
    ~PicturesAheadTest() override {
        std::error_code ec;
        fs::remove_all(content, ec);
    }
    // Writes or overwrites a 2 by 2 picture of one colour. `path` has no extension, just as the
    // sprite paths compared in the tests.
    void Paint(const std::string& path, Colour colour) {
        Engine::Texture t{2, 2, std::vector<unsigned char>(16)};
        // The 16 bytes are four RGBA pixels, and i % 4 picks the channel: byte 5 is the second
        // pixel's green, colour[1].
        for (std::size_t i = 0; i < t.rgba.size(); ++i) t.rgba[i] = colour[i % 4];
        std::vector<unsigned char> png;
        std::string error;
        ASSERT_TRUE(Engine::EncodePng(t, png, error)) << error;
        const fs::path file = fs::path(content) / (path + ".png");
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a caller goes on to show the picture.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    // Polls each millisecond for at most 20 s, so a prefetch that never ends fails the test
    // instead of hanging it.
    static void WaitForPrefetch(Engine::Runtime& rt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (rt.resources.Prefetching() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(rt.resources.Prefetching()) << "the announcement never ended";
    }
    static Colour ColourOf(const Engine::Image* img) {
        // Without a usable sprite the result is all zeros, which equals neither kRed nor kBlue, so
        // the comparison fails instead of reading a missing pixel.
        if (!img || !img->sprite || img->sprite->rgba.size() < 4) return {};
        const auto& px = img->sprite->rgba;
        return {px[0], px[1], px[2], px[3]};
    }

    // Initialised before the constructor's body runs, which already needs the path to create the
    // folder.
    std::string content = Testing::HeadlessRun::FreshDataDir() + "-content";
};

TEST_F(PicturesAheadTest, ThePageChangeTakesTheNextBackgroundDecodedAhead) {
    FoodRun run(content);
    ASSERT_TRUE(run.Load("Game", FoodTesting::GameScene({kPages, "", ""})));
    run.Frames(1);  // the controller shows the first page
    auto* gc = run.rt.scenes.Active().Find("Game")->GetComponent<Yamble::Food::YFGameController>();
    auto* img = run.rt.scenes.Active().Find("Root/Bg")->GetComponent<Engine::Image>();
    ASSERT_TRUE(gc && img && img->sprite);
    // Confirms that the first page's background is up, so the later change to bg/chill is the work
    // of NextPage().
    EXPECT_EQ(img->sprite->path, "bg/mix");

    WaitForPrefetch(run.rt);
    Paint("bg/chill", kBlue);
    gc->NextPage();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->path, "bg/chill");
    // The path above shows that the right picture was chosen; the colour shows when it was
    // decoded.
    EXPECT_EQ(ColourOf(img), kRed) << "the page change decoded the picture itself";
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

TEST_F(PicturesAheadTest, TheSkipTakesItsPagesBackgroundDecodedAhead) {
    FoodRun run(content);
    ASSERT_TRUE(run.Load("Game", FoodTesting::GameScene({kSkipPages, "", ""})));
    run.Frames(1);
    auto* mix =
        run.rt.scenes.Active().Find("Root/Pages/Mix")->GetComponent<Quendle::Food::QDPageMix>();
    auto* img = run.rt.scenes.Active().Find("Root/Bg")->GetComponent<Engine::Image>();
    ASSERT_TRUE(mix && img);

    WaitForPrefetch(run.rt);
    Paint("bg/decor", kBlue);
    // Page index 2 is Decor, with Chill in between, so preparing just the next page's background
    // would not be enough here.
    mix->SkipToDecorate();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->path, "bg/decor");
    EXPECT_EQ(ColourOf(img), kRed) << "the skip decoded the picture itself";
}

TEST_F(PicturesAheadTest, AnAnnouncedChooserOpensOnPicturesDecodedAhead) {
    FoodRun run(content);
    ASSERT_TRUE(run.Load("Game", FoodTesting::GameScene({kPages, "", ""})));
    run.Frames(1);
    Engine::SceneObject* root = run.rt.scenes.Active().Find("Root/Chooser");
    ASSERT_TRUE(root);
    auto* chooser = root->GetComponent<Quendle::Food::QDScrollSelectContainer>();
    ASSERT_TRUE(chooser);

    // Announced while nothing has been chosen yet; Show() comes after the repaint, so decoding at
    // that point would give blue.
    chooser->Announce();
    WaitForPrefetch(run.rt);
    Paint("glaze/_1", kBlue);
    Paint("glaze/_2", kBlue);
    chooser->Show("glaze");
    std::vector<Colour> shown;
    // Skips the template item, which is a child of the same object but inactive. The exact
    // comparison below therefore also checks that two entries are shown.
    for (const auto& child : root->Children())
        if (child->ActiveSelf()) shown.push_back(ColourOf(child->GetComponent<Engine::Image>()));
    EXPECT_EQ(shown, (std::vector<Colour>{kRed, kRed})) << "the tap decoded the pictures itself";
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

}  // namespace
