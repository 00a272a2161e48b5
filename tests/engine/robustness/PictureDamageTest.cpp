// Damaged pictures: shipped sprites loaded by resource path, and downloaded pictures (PNG and
// JPEG) decoded from bytes. A damaged PNG is always refused with one message and the checker
// reports it in the scene form; a JPEG is whole or refused; a frame still draws.
#include <gtest/gtest.h>

#include "BinaryDamage.h"
#include "HeadlessRun.h"
#include "RobustnessRig.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/ImageCodec.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"

namespace {

constexpr std::size_t kCasesPerFile = 90;

// Small ones: decoding is not what is measured here.
const char* const kSprites[] = {"sprites/particles/star", "sprites/ui/buttons/back",
                                "sprites/game/chill/clock_hand_short"};
const char* const kDownloads[] = {"tests/engine/render/fixtures/halves.jpg",
                                  "tests/engine/render/fixtures/halves-progressive.jpg",
                                  "content/sprites/promo/local/cookie.png"};

// Outside the scratch folder's links to the shipped sprites; a new file for each case, as
// rewriting one in place costs a disk trim on some machines.
std::string CasePath(int number) {
    return "pictures/" + std::to_string(number);
}

std::vector<Robustness::Damage> DamagesOfPicture(const std::string& bytes) {
    const bool png = bytes.starts_with("\x89PNG");
    return Robustness::BinaryDamagesOf(
        bytes, png ? Robustness::PngChunkLengths(bytes) : Robustness::JpegSegmentLengths(bytes),
        kCasesPerFile);
}

// The one cut a PNG reader does not notice: the picture whole, only the checksum of the
// empty end chunk (its last four bytes) missing.
bool OnlyTheEndChecksumCut(const std::string& original, const std::string& damaged) {
    return damaged.size() + 4 >= original.size() && original.starts_with(damaged);
}

// Every byte of a PNG is covered by a length or a checksum, so every damage is refused: by
// the checker in the scene form, by the loader with one log line however often it is asked.
void CheckAndLoad(Testing::HeadlessRun& run, const Robustness::ScratchContent& content,
                  const std::string& path, Engine::Image& image) {
    Engine::Resources resources(content.Dir(), run.rt.log);
    run.rt.log.Clear();
    const auto problems = Engine::CheckSceneText(
        "scenes/P.scene.json",
        std::string(R"({"format": 1, "objects": [{"name": "P", "components": [)") +
            R"({"type": "Image", "sprite": ")" + path + R"("}]}]})",
        &resources);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("scenes/P.scene.json: P: Image.sprite: sprite '" + path +
                                        "' cannot be decoded: "))
        << problems[0];
    for (int i = 0; i < 2; ++i) EXPECT_EQ(resources.LoadSprite(path), nullptr);
    const auto& errors = run.rt.log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("sprite cannot be decoded: " + content.Dir() + "/" + path + ".png: "))
        << errors[0];
    // The game goes on: the image that wanted it draws without it.
    image.sprite = resources.LoadSprite(path);
    run.rt.renderer.Render(run.rt.GetBackend().Device(), run.rt.scenes, 0);
}

}  // namespace

TEST(PictureDamage, DamagedShippedSpritesAreRefusedWithOneMessage) {
    Testing::HeadlessRun run;
    Robustness::ScratchContent content(run.dataDir);
    auto& image = run.rt.scenes.Active().CreateRoot("Shown").AddComponent<Engine::Image>();
    int cases = 0;
    for (const char* sprite : kSprites) {
        const std::string original =
            Robustness::ReadText("content/" + std::string(sprite) + ".png");
        ASSERT_FALSE(original.empty()) << sprite;
        for (const auto& d : DamagesOfPicture(original)) {
            SCOPED_TRACE(std::string(sprite) + " with " + d.label);
            if (OnlyTheEndChecksumCut(original, d.text)) continue;
            const std::string path = CasePath(++cases);
            content.Write(path + ".png", d.text);
            ASSERT_NO_FATAL_FAILURE(CheckAndLoad(run, content, path, image));
        }
    }
}

TEST(PictureDamage, DownloadedPicturesAreWholeOrRefused) {
    for (const char* file : kDownloads) {
        const std::string original = Robustness::ReadText(file);
        ASSERT_FALSE(original.empty()) << file;
        for (const auto& d : DamagesOfPicture(original)) {
            SCOPED_TRACE(std::string(file) + " with " + d.label);
            Engine::Texture texture;
            std::string error;
            const auto* bytes = reinterpret_cast<const unsigned char*>(d.text.data());
            const bool decoded = Engine::DecodeImage({bytes, d.text.size()}, texture, error);
            if (original.starts_with("\x89PNG") && !OnlyTheEndChecksumCut(original, d.text)) {
                EXPECT_FALSE(decoded) << "every byte of a PNG is checked";
            }
            if (decoded) {  // JPEG has no checksums: damaged pixel data may still decode
                EXPECT_EQ(texture.rgba.size(),
                          std::size_t(texture.width) * std::size_t(texture.height) * 4);
                EXPECT_LE(texture.width, Engine::kMaxPictureSide);
            } else {
                EXPECT_FALSE(error.empty());
                EXPECT_TRUE(texture.rgba.empty() && texture.width == 0);
            }
        }
    }
}
