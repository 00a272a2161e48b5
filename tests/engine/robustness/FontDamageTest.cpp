// Damaged fonts: the shipped TTFs behind texts drawn in a frame. A font that cannot be opened
// is one message however many texts and sizes ask for it, and the frame draws on (the text
// falls back or shows nothing).
#include <gtest/gtest.h>

#include "BinaryDamage.h"
#include "HeadlessRun.h"
#include "RobustnessRig.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::size_t kCasesPerFile = 70;

const char* const kFonts[] = {"fonts/body.ttf", "fonts/banner.ttf"};

// A run whose content folder is the scratch one, so its texts find the damaged fonts.
struct ScratchRun {
    explicit ScratchRun(const std::string& dataDir) : content(dataDir), rt(Settings(dataDir)) {
        rt.log.SetEcho(false);
    }
    Engine::Settings Settings(const std::string& dataDir) const {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.contentDir = content.Dir();
        return s;
    }
    void Draw() { rt.renderer.Render(rt.GetBackend().Device(), rt.scenes, 0); }

    Robustness::ScratchContent content;
    Engine::Runtime rt;
};

}  // namespace

TEST(FontDamage, EachDamagedFontIsOneMessageAndTheFrameDraws) {
    const std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    {
        ScratchRun run(dataDir);
        std::vector<Engine::Text*> texts;
        for (int size : {24, 24, 40}) {
            auto& o = run.rt.scenes.Active().CreateRoot("Label");
            o.rect.sizeDelta = {400, 80};
            texts.push_back(&o.AddComponent<Engine::Text>());
            texts.back()->fontSize = size;
        }
        int cases = 0;
        for (const char* font : kFonts) {
            const std::string original = Robustness::ReadText(std::string("content/") + font);
            ASSERT_FALSE(original.empty()) << font;
            for (const auto& d : Robustness::BinaryDamagesOf(
                     original, Robustness::FontTableFields(original), kCasesPerFile)) {
                SCOPED_TRACE(std::string(font) + " with " + d.label);
                // A file of its own for each case: rewriting one in place costs a disk trim
                // on some machines. Apart from the linked shipped fonts.
                const std::string path = "typefaces/" + std::to_string(++cases);
                run.content.Write(path + ".ttf", d.text);
                run.rt.log.Clear();
                for (const char* words : {"Dunkora donuts", "Sugar, flour & jam!"}) {
                    for (Engine::Text* t : texts) {
                        t->font = path;
                        t->text = words;
                    }
                    ASSERT_NO_FATAL_FAILURE(run.Draw());
                }
                const auto& errors = run.rt.log.Errors();
                ASSERT_LE(errors.size(), 1u) << errors[0] << "\n" << errors[1];
                if (!errors.empty()) {
                    EXPECT_TRUE(errors[0].starts_with(
                        "font cannot be opened: " + run.content.Dir() + "/" + path + ".ttf: "))
                        << errors[0];
                }
                run.rt.resources.Unload(path);  // closes its files
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}
