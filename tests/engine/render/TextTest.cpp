// Text drawing: where the ink lands in the rect, wrapping, outline and the render cache.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderScene.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Text;
using Engine::TextAnchor;
using namespace Testing;

// Puts a Text on the headless scene, draws a frame and judges the result by its pixels. Label
// builds the object at the screen centre, which kCentre must match, Grab draws it, and InkOf boxes
// everything that differs from the background; y grows upwards throughout. Several tests draw,
// change the component and draw again to compare the two frames. The cache and long-text tests
// also read the cached texture's size, and the font and long-text tests search the log.
constexpr Vec2 kCentre{568, 320};
constexpr Color kInk{0.1f, 0.1f, 0.1f, 1};

// The box around every pixel that is not background, in screen coordinates.
struct Ink {
    // The extremes start inverted so that the first pixel found sets all four. With a count of 0
    // the box means nothing, so check the count before trusting it.
    int count = 0;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // Both ends are inclusive: ink from column 10 to column 12 is 3 wide.
    float Width() const { return maxX - minX + 1; }
    float Height() const { return maxY - minY + 1; }
};

Ink InkOf(const Frame& f) {
    Ink ink;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const Vec2 p{float(x), float(y)};
            // Near allows a tolerance, so very faint edge pixels can be left out of the box; the
            // tests leave a few pixels of slack.
            if (Near(f.At(p), kBackground)) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, p.x);
            ink.maxX = std::max(ink.maxX, p.x);
            ink.minY = std::min(ink.minY, p.y);
            ink.maxY = std::max(ink.maxY, p.y);
        }
    return ink;
}

class TextScene : public RenderScene {
  protected:
    // Nothing is drawn until the next Grab, so a test can still change the returned component
    // first.
    Text& Label(const std::string& s, Vec2 size, TextAnchor alignment = TextAnchor::MiddleCenter) {
        Engine::SceneObject& o = root.CreateChild("Label");  // centred on the screen
        o.rect.sizeDelta = size;
        Text& t = o.AddComponent<Text>();
        t.text = s;
        t.fontSize = 40;
        t.color = kInk;
        t.alignment = alignment;
        return t;
    }
};

struct AlignCase {
    const char* name;
    TextAnchor alignment;
};
void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

// TextScene is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TextAlignTest : public TextScene, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, InkStaysInsideTheRectOnTheAlignedSide) {
    const Vec2 size{400, 120};
    Label("Dunkora", size, GetParam().alignment);
    const Ink ink = InkOf(Grab());
    ASSERT_GT(ink.count, 200);

    // For a 400 x 120 rect this gives corners (368, 260) and (768, 380).
    const Vec2 lo = kCentre - size / 2, hi = kCentre + size / 2;
    EXPECT_GE(ink.minX, lo.x - 1);
    EXPECT_LE(ink.maxX, hi.x + 1);
    EXPECT_GE(ink.minY, lo.y - 1);
    EXPECT_LE(ink.maxY, hi.y + 1);

    // The gaps between ink and rect edges; line spacing leaves some room above and below.
    const float left = ink.minX - lo.x, right = hi.x - ink.maxX;
    const float top = hi.y - ink.maxY, bottom = ink.minY - lo.y;
    // Relies on TextAnchor running left to right, then top to bottom, three to a row: a value of 5
    // gives column 2, the right, and row 1, the middle.
    const int column = int(GetParam().alignment) % 3, row = int(GetParam().alignment) / 3;
    // For centred text the gaps are compared with each other: 100 on the left and 106 on the right
    // give 6, which is 3 pixels off centre.
    const float horizontal[] = {left, std::abs(left - right), right};
    const float vertical[] = {top, std::abs(top - bottom), bottom};
    EXPECT_LT(horizontal[column], 8) << "left " << left << " right " << right;
    EXPECT_LT(vertical[row], 16) << "top " << top << " bottom " << bottom;
}

INSTANTIATE_TEST_SUITE_P(Render, TextAlignTest,
                         testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft},
                                         AlignCase{"MiddleCenter", TextAnchor::MiddleCenter},
                                         AlignCase{"LowerRight", TextAnchor::LowerRight},
                                         AlignCase{"MiddleRight", TextAnchor::MiddleRight},
                                         AlignCase{"UpperCenter", TextAnchor::UpperCenter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextScene, DrawsWithTheFullTransform) {
    Text& t = Label("Dunkora", {400, 120});
    const Ink flat = InkOf(Grab());
    // The scale works along the text's own y axis, before the turn, so the doubled height ends up
    // as width: ink of 200 x 30 becomes about 60 x 200. Doubling also doubles the rounding error,
    // hence the wider tolerance of 6.
    t.Rect().localEulerAngles.z = 90;
    t.Rect().localScale = {1, 2, 1};
    const Ink turned = InkOf(Grab());
    EXPECT_NEAR(turned.Height(), flat.Width(), 3);
    EXPECT_NEAR(turned.Width(), 2 * flat.Height(), 6);
    EXPECT_NEAR((turned.minY + turned.maxY) / 2, kCentre.y, 6);
}

TEST_F(TextScene, LongTextWrapsToTheRectWidth) {
    Label("one two three four five six seven", {220, 400});
    const Ink ink = InkOf(Grab());
    EXPECT_LE(ink.Width(), 221);
    EXPECT_GT(ink.Height(), 3 * 30);  // several lines
}

TEST_F(TextScene, OutlineDrawsAroundTheGlyphs) {
    Text& t = Label("Dunkora", {400, 120});
    t.color = kYellow;
    t.outlineColor = {0, 0, 0, 1};
    t.outlineWidth = 3;
    const Frame f = Grab();
    int yellow = 0, dark = 0;
    // Scans just the label's rect, 400 x 120 around the centre.
    for (int y = 260; y < 380; ++y)
        for (int x = 368; x < 768; ++x) {
            const Color c = f.At({float(x), float(y)});
            yellow += Near(c, kYellow);
            dark += c.r < 0.15f && c.g < 0.15f;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(dark, 100);
}

TEST_F(TextScene, CacheIsRebuiltOnlyWhenTheTextChanges) {
    Text& t = Label("Dunkora", {400, 120});
    Grab();
    ASSERT_NE(t.cache, nullptr);
    const int width = t.cacheWidth;
    // The false width serves as a marker: it survives as long as the cached texture is reused. A
    // real width of 150 would read 1150 after both draws, the plain one and the one with a new
    // colour.
    t.cacheWidth = width + 1000;  // a rebuild measures it again
    Grab();
    t.color = {1, 0, 0, 0.5f};  // colour goes on the vertices
    Grab();
    EXPECT_EQ(t.cacheWidth, width + 1000);

    t.text = "Dunkora!";
    Grab();
    EXPECT_EQ(t.cacheWidth, width);
}

TEST_F(TextScene, MissingFontFallsBackWithoutErrors) {
    Text& t = Label("Dunkora", {400, 120});
    t.font = "fonts/no_such_font";
    // The font is looked up when the text is drawn, so this Grab must come before the log is read.
    // The missing font has to be logged below error level for both log checks to hold.
    EXPECT_GT(InkOf(Grab()).count, 200);
    EXPECT_TRUE(run.rt.log.Errors().empty());
    EXPECT_TRUE(run.rt.log.Contains("font not found: fonts/no_such_font"));
}

// Texts no screen can show: a 333,000-character id in a banner, a wall of words, one endless
// line, endless line breaks. Each is cut with one log line, costs time in proportion to what
// is kept, and its texture fits the target.
struct LongCase {
    const char* name;
    std::string text;
    Vec2 size;
};
// Prints the name alone, so a failure does not dump hundreds of thousands of characters.
void PrintTo(const LongCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

class LongTextTest : public TextScene, public testing::WithParamInterface<LongCase> {};

TEST_P(LongTextTest, IsCutOnceAndFitsTheTarget) {
    const LongCase& c = GetParam();
    Text& t = Label(c.text, c.size, TextAnchor::UpperLeft);
    EXPECT_GT(InkOf(Grab()).count, 200);
    Grab();  // the cached texture: no second log line
    ASSERT_NE(t.cache, nullptr);
    const Vec2 screen = run.rt.ScreenSize();
    // A centre of (568, 320) means a screen of 1136 x 640, so neither side of the texture may
    // exceed 2272.
    const float limit = 2 * std::max(screen.x, screen.y);
    EXPECT_LE(t.cacheWidth, limit);
    EXPECT_LE(t.cacheHeight, limit);
    int cuts = 0;
    // The message holds the name of the object made in Label and the full byte count before
    // cutting, such as 333000 for the unbroken id. Renaming that object would bring the count to
    // 0.
    for (const std::string& line : run.rt.log.Lines())
        cuts += line.find("Label (Text): text of " + std::to_string(c.text.size()) +
                          " bytes cut") != std::string::npos;
    EXPECT_EQ(cuts, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Render, LongTextTest,
    testing::Values(LongCase{"UnbrokenIdInABanner", std::string(333000, 'x'), {600, 80}},
                    LongCase{"WallOfWords", Repeat("dough ", 40000), {300, 80}},
                    LongCase{"OneEndlessLine", std::string(100000, 'w'), {0, 80}},
                    LongCase{"EndlessLineBreaks", Repeat("a\n", 100000), {400, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
