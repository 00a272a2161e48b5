// The page background decodes the next page's picture while the current page plays, so the
// page change only takes it: the picture is repainted once the announcement has decoded it,
// and the change still shows the old colour.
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
#include "yamble/food/FoodRig.h"

namespace {

namespace fs = std::filesystem;
using Colour = std::array<unsigned char, 4>;
using FoodTesting::FoodRun;

constexpr Colour kRed{200, 10, 10, 255};
constexpr Colour kBlue{10, 10, 200, 255};

// The page ids double as picture names: with the folder "bg", page "mix" shows "bg/mix" and page
// "chill" shows "bg/chill". A page added here needs a painted picture too.
const char* kPages = R"(
  { "name": "Bg", "rect": { "sizeDelta": [100, 100] }, "components": [{ "type": "Image" },
      { "type": "QDBackground", "imgBg": "@Root/Bg", "resourceBgFolder": "bg" }] },
  { "name": "Pages", "children": [
    { "name": "Mix", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "mix" }] },
    { "name": "Chill", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "chill" }] } ] })";

class BackgroundAheadTest : public testing::Test {
  protected:
    // The content member is declared further down but is initialised before this body runs. The
    // folder has to exist before the copy and the link are made in it. Both pictures start red, so
    // a later repaint of one is visible as a change of colour.
    BackgroundAheadTest() {
        fs::create_directories(content);
        fs::copy_file("content/materials.json", content + "/materials.json");
        fs::create_directory_symlink(fs::absolute("content/audio"), content + "/audio");
        Paint("mix", kRed);
        Paint("chill", kRed);
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    // remove_all deletes the audio link itself and does not follow it, so the real audio folder
    // stays.
    ~BackgroundAheadTest() override {
        std::error_code ec;
        fs::remove_all(content, ec);
    }
    // Writes a 2 by 2 picture of one colour: four pixels of four bytes, 16 bytes in all. PNG is
    // lossless, so the test can compare the colour exactly. Calling it again with the same id
    // overwrites the file.
    void Paint(const std::string& id, Colour colour) {
        Engine::Texture t{2, 2, {}};
        for (int i = 0; i < 4; ++i) t.rgba.insert(t.rgba.end(), colour.begin(), colour.end());
        std::vector<unsigned char> png;
        std::string error;
        ASSERT_TRUE(Engine::EncodePng(t, png, error)) << error;
        fs::create_directories(content + "/bg");
        // The stream is a temporary, closed at the end of this statement, so the whole file is
        // written out before anything reads it.
        std::ofstream(content + "/bg/" + id + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    std::string content = Testing::HeadlessRun::FreshDataDir() + "-content";
};

TEST_F(BackgroundAheadTest, ThePageChangeTakesTheNextPicturePreparedAhead) {
    FoodRun run(content);
    ASSERT_TRUE(run.Load("Game", FoodTesting::GameScene({kPages, "", ""})));
    run.Frames(1);  // the controller shows the first page
    auto* gc = run.rt.scenes.Active().Find("Game")->GetComponent<Yamble::Food::YFGameController>();
    auto* img = run.rt.scenes.Active().Find("Root/Bg")->GetComponent<Engine::Image>();
    ASSERT_TRUE(gc && img && img->sprite);
    EXPECT_EQ(img->sprite->path, "bg/mix");

    // The repaint below must not come before the decoding has ended, or the picture prepared ahead
    // could already be the blue one. The deadline of 20 seconds keeps a prefetch that never ends
    // from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (run.rt.resources.Prefetching() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Paint("chill", kBlue);
    gc->NextPage();
    ASSERT_TRUE(img->sprite);
    EXPECT_EQ(img->sprite->path, "bg/chill");
    // One pixel is enough, as Paint gives all four the same colour. By now the file on disk is
    // blue, so red can only come from the earlier decoding.
    const Colour shown{img->sprite->rgba[0], img->sprite->rgba[1], img->sprite->rgba[2],
                       img->sprite->rgba[3]};
    EXPECT_EQ(shown, kRed) << "the page change decoded the picture itself";
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

}  // namespace
