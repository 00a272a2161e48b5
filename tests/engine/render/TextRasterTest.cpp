// Our line breaking and composing gives, pixel for pixel, what SDL_ttf's own wrapped
// rendering gives for ordinary texts, so that no scene's text moves; and a limit bounds it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/TextRaster.h"

namespace {

// Draws the same text twice, once with SDL_ttf's wrapped rendering and once with
// Engine::RenderWrappedText, and demands equal surfaces down to the pixel. The fixture opens the
// fonts anew for each test, the parameterised test walks outlines, alignments and colours over
// them, and SamePixels reports the first difference. A separate test gives a huge unbroken text a
// small limit and checks the size that comes back. Each rendered surface is owned by a SurfacePtr
// and freed at the end of its pass.
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// A wrap of 0 breaks at line breaks only; any other value is the line width in pixels.
struct RasterCase {
    const char* name;
    const char* text;
    int wrap;
};
void PrintTo(const RasterCase& c, std::ostream* os) {
    *os << c.name;
}

class TextRasterTest : public testing::TestWithParam<RasterCase> {
  protected:
    // The TEST_P and TEST_F tests count as separate suites in GoogleTest, so this can run twice in
    // one process; the check keeps the second run from initialising SDL_ttf again.
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
    }
    // The font paths are relative, so the tests must run from the directory that holds content. A
    // font that fails to open ends the test before its body runs.
    void SetUp() override {
        for (const char* file : {"content/fonts/body.ttf", "content/fonts/banner.ttf"}) {
            TTF_Font* f = TTF_OpenFont(file, 28);
            ASSERT_NE(f, nullptr) << TTF_GetError();
            fonts.emplace_back(f, TTF_CloseFont);
        }
    }
    std::vector<std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts;
};

::testing::AssertionResult SamePixels(const SDL_Surface* want, const SDL_Surface* got) {
    if (!want || !got)
        return want == got ? ::testing::AssertionSuccess()
                           : ::testing::AssertionFailure() << (want ? "no surface" : "a surface");
    // Sizes must agree before the loop, which indexes both surfaces with the same x and y.
    if (want->w != got->w || want->h != got->h)
        return ::testing::AssertionFailure()
               << "size " << got->w << "x" << got->h << ", want " << want->w << "x" << want->h;
    for (int y = 0; y < want->h; ++y)
        for (int x = 0; x < want->w; ++x) {
            auto at = [&](const SDL_Surface* s) {
                // The pitch is in bytes and may include padding, so each surface uses its own:
                // with a pitch of 416, pixel 5 of row 2 is at 2 * 416 / 4 + 5 = 213.
                return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
            };
            if (at(want) != at(got))
                return ::testing::AssertionFailure()
                       << "pixel " << x << ", " << y << ": " << std::hex << at(got) << ", want "
                       << at(want);
        }
    return ::testing::AssertionSuccess();
}

TEST_P(TextRasterTest, MatchesSdlTtfWrapping) {
    const RasterCase& c = GetParam();
    const SDL_Color colours[] = {{255, 255, 255, 255}, {107, 79, 115, 255}};
    for (auto& font : fonts)
        for (int outline : {0, 3})
            for (int align : {0, 1, 2})
                for (const SDL_Color colour : colours) {
                    SCOPED_TRACE(testing::Message() << "outline " << outline << " align " << align);
                    // The outline is state on the font and is no argument of RenderWrappedText, so
                    // both renderings must happen before it is set back to 0.
                    TTF_SetFontOutline(font.get(), outline);
                    TTF_SetFontWrappedAlign(font.get(), align);
                    SurfacePtr want(
                        TTF_RenderUTF8_Blended_Wrapped(font.get(), c.text, colour, Uint32(c.wrap)));
                    SurfacePtr got(
                        Engine::RenderWrappedText(font.get(), c.text, colour, c.wrap, align, 4096));
                    TTF_SetFontOutline(font.get(), 0);
                    ASSERT_TRUE(SamePixels(want.get(), got.get()));
                }
}

// A hex escape swallows every hex digit after it, so the character following one in these texts
// must not be a digit or a letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Render, TextRasterTest,
    testing::Values(
        RasterCase{"OneWord", "Dunkora", 0}, RasterCase{"OneWordInAWideRect", "Dunkora", 400},
        RasterCase{"Sentence", "one two three four five six seven", 220},
        RasterCase{"LineBreaks", "ADD FLOUR\nthen stir\n\nand bake", 0},
        RasterCase{"LineBreaksAndWrapping", "ADD FLOUR and sugar\nthen stir it well", 150},
        RasterCase{"CarriageReturns", "left\r\nright\rmiddle", 300},
        RasterCase{"TrailingAndLeadingBreaks", "\nDRAG THE DONUT AROUND!\n", 0},
        RasterCase{"WordLongerThanTheRect", "Supercalifragilisticexpialidocious dough", 120},
        RasterCase{"NarrowerThanAGlyph", "WWW", 5},
        RasterCase{"TabsAndSpaces", "tap\tme  twice   please", 100},
        RasterCase{"Accents", "crème brûlée, piñata, Straße", 160},
        RasterCase{"BrokenUtf8", "bad \xC3 byte \xE2\x82 end \xFF\xFE ok", 120},
        RasterCase{"ByteOrderMark", "\xEF\xBB\xBFmarked text here", 110},
        RasterCase{"OnlySpaces", "   ", 50}),
    [](const testing::TestParamInfo<RasterCase>& i) { return std::string(i.param.name); });

TEST_F(TextRasterTest, LimitBoundsTheSurface) {
    const std::string wall(20000, 'x');
    const SDL_Color white{255, 255, 255, 255};
    // No wrapping, a width below the limit of 500, and one far above it.
    for (int wrap : {0, 300, 100000}) {
        SurfacePtr s(Engine::RenderWrappedText(fonts[0].get(), wall, white, wrap, 0, 500));
        ASSERT_NE(s, nullptr);
        EXPECT_LE(s->w, 500);
        EXPECT_LE(s->h, 500);
        EXPECT_GT(s->h, 100 * (wrap > 0));  // wrapped: the rows that fit are kept
    }
}

}  // namespace
