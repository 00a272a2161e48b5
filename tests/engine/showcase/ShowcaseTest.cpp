// The showcase scene drawn headless: every element must be where the transforms put it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "HeadlessRun.h"
#include "engine/render/RenderDevice.h"

namespace {

// Renders the loaded scene once into memory and compares single pixels and pixel counts with
// expected colours. The test runs the scene for 120 frames first, then builds a Frame, which draws
// and copies the pixels, so later changes to the scene don't show in it. Expected colours come
// from hex values, from a blend of two of them, or from a texel of the sprite drawn at that spot.
struct Rgb {
    int r, g, b;
};

Rgb Hex(unsigned v) {
    return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)};
}

// Adding 0.5 before the cut to int rounds to nearest. Half of 0x0984e3 over the background
// 0xf5f6fa gives (127, 189, 239).
Rgb Mix(Rgb a, Rgb b, float t) {
    return {int(a.r + (b.r - a.r) * t + 0.5f), int(a.g + (b.g - a.g) * t + 0.5f),
            int(a.b + (b.b - a.b) * t + 0.5f)};
}

// The colour of a sprite at (u, v), v up; the sprite must be opaque there.
Rgb Texel(const Engine::SpritePtr& s, float u, float v) {
    // No pixel comes near -999, so a missing sprite fails its probe instead of being read through
    // null.
    if (!s) return {-999, -999, -999};
    // Rows are stored top first while v points up, hence 1 - v: in a sprite 101 high, v = 0.78
    // reads row 22.
    int x = int(u * (s->width - 1) + 0.5f), y = int((1 - v) * (s->height - 1) + 0.5f);
    const unsigned char* p = &s->rgba[(std::size_t(y) * s->width + x) * 4];
    EXPECT_EQ(p[3], 255) << s->path << " is not opaque at the probe";
    return {p[0], p[1], p[2]};
}

class Frame {
  public:
    explicit Frame(Engine::Runtime& rt) {
        rt.Render();
        rt.GetBackend().Device().ReadPixels(m_rgba, m_w, m_h);
    }
    // World point, y up from the bottom-left.
    Rgb At(int x, int y) const {
        // The rows run from the top: in a frame 640 high, y = 0 reads row 639. Nothing checks the
        // range, so the point must lie inside the frame.
        const unsigned char* p = &m_rgba[(std::size_t(m_h - 1 - y) * m_w + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // The upper bounds x1 and y1 are left out. A pixel counts as soon as one channel is more than
    // 12 away from bg.
    int CountUnlike(Rgb bg, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !Near(At(x, y), bg, 12);
        return n;
    }
    static bool Near(Rgb a, Rgb b, int tol) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol &&
               std::abs(a.b - b.b) <= tol;
    }
    int width() const { return m_w; }

  private:
    std::vector<unsigned char> m_rgba;
    int m_w = 0, m_h = 0;
};

}  // namespace

TEST(Showcase, EveryElementIsDrawnWhereItsTransformPutsIt) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.rt.scenes.LoadScene("Showcase"));
    run.Frames(120);
    Frame f(run.rt);
    // The probes below are fixed pixel positions for this width, so at another size they would be
    // meaningless.
    ASSERT_EQ(f.width(), 1136);
    const Rgb bg = Hex(0xf5f6fa);

    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    auto& res = run.rt.resources;
    const Probe probes[] = {
        // World points worked out by hand from the scene's rects; the expected colour is the
        // sprite's own texel at the matching place.
        {"nested sprite, outer (rotated 20, scaled 1.4 x 0.8)", 129, 361,
         Texel(res.LoadSprite("sprites/ui/panel"), 0.125f, 0.5f)},
        {"nested sprite, middle (rotated 45, scaled 1 x 1.6 inside)", 225, 415,
         Texel(res.LoadSprite("sprites/game/fry/final/strawberry"), 0.5f, 0.78f)},
        {"nested sprite, core", 261, 409,
         Texel(res.LoadSprite("sprites/particles/star"), 0.5f, 0.5f)},
        {"radial fill, filled quadrant", 968, 430, Hex(0xfdcb6e)},
        {"radial fill, the quarter left empty", 888, 430, bg},
        {"radial fill, last filled quadrant", 888, 350, Hex(0xfdcb6e)},
        {"bar fill at 60 %", 400, 110, Hex(0x55efc4)},
        {"bar beyond its fill", 700, 110, Hex(0xdfe6e9)},
        {"half-transparent group over the background", 478, 390, Mix(bg, Hex(0x0984e3), 0.5f)},
        {"half-transparent group over the stripe", 568, 390,
         Mix(Hex(0x2d3436), Hex(0x0984e3), 0.5f)},
        {"stripe outside the group", 568, 480, Hex(0x2d3436)},
        {"draggable box", 158, 80, Hex(0xe17055)},
    };
    for (const auto& p : probes) {
        Rgb got = f.At(p.x, p.y);
        // A failed probe doesn't end the loop, so one run reports every misplaced element.
        EXPECT_TRUE(Frame::Near(got, p.expected, 4))
            << p.what << " at (" << p.x << ", " << p.y << "): got " << got.r << "," << got.g << ","
            << got.b;
    }
    // Glyph and particle shapes aren't checked, only that enough pixels differ: here over 500 of
    // 536 x 40 = 21440.
    EXPECT_GT(f.CountUnlike(bg, 300, 572, 836, 612), 500) << "the title text";
    EXPECT_GT(f.CountUnlike(bg, 860, 100, 1000, 320), 300) << "the particle effect";
}
