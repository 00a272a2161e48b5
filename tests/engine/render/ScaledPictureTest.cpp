// Pictures at any scale, turn or mirror on the headless software renderer: no line of
// background, no doubled blend inside them where the pieces they are drawn in meet, the same
// colours whichever way SDL is asked to draw them, and drawing order kept between the ways.
#include <filesystem>
#include <fstream>
#include <string>

#include "RenderScene.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Testing::Frame;
using Testing::kBackground;
using Testing::RenderScene;
using Testing::Vec2;

constexpr Vec2 kCentre{568, 320};

// A sprite of 256 x 160 texels whose red counts columns and green counts rows.
Engine::SpritePtr RampSprite() {
    auto s = std::make_shared<Engine::Sprite>();
    s->path = "test/ramp";
    s->width = 256;
    s->height = 160;
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x)
            for (int v : {x, y, 0, 255}) s->rgba.push_back((unsigned char)v);
    return s;
}

struct SeamCase {
    const char* name;
    Vec2 size;  // on screen, for 256 x 160 texels: every case magnifies
    float degrees;
    Vec2 scale;  // -1 mirrors
};
void PrintTo(const SeamCase& c, std::ostream* os) {
    *os << c.name;
}

class SeamTest : public RenderScene, public testing::WithParamInterface<SeamCase> {
  protected:
    SceneObject& Picture(Engine::SpritePtr sprite) {
        const SeamCase& c = GetParam();
        SceneObject& o = ScreenBox(kCentre, c.size, {1, 1, 1, 1}, std::move(sprite));
        o.rect.localEulerAngles.z = c.degrees;
        o.rect.localScale = {c.scale.x, c.scale.y, 1};
        return o;
    }
    // Screen pixels whose centre lies inside the picture, clear of the outline (which blends
    // with what is behind).
    template <typename Check>
    int CountInside(const SceneObject& o, const Frame& f, Check wrong) const {
        const Vec2 half = GetParam().size / 2 - Vec2{2, 2};
        const Engine::Affine toLocal = o.rect.WorldMatrix().Inverse();
        auto inside = [&](int x, int y) {
            const Vec2 local = toLocal.Apply({float(x) + 0.5f, float(y) + 0.5f});
            return x >= 0 && y >= 0 && x < f.width && y < f.height && std::abs(local.x) <= half.x &&
                   std::abs(local.y) <= half.y;
        };
        int count = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                if (inside(x, y) && wrong(x, y, inside)) ++count;
        return count;
    }
    static Color At(const Frame& f, int x, int y) {
        return f.At({float(x) + 0.5f, float(y) + 0.5f});
    }
};

// Half transparent, a gap shows the background and an overlap blends twice.
TEST_P(SeamTest, FlatSpriteIsOneColourInside) {
    constexpr Color kPaint{0.2f, 0.6f, 0.9f, 0.6f};
    const SceneObject& o = Picture(Testing::SolidSprite(256, 160, kPaint));
    const Frame f = Grab();
    const Color want = Testing::Mix(kPaint, kBackground, kPaint.a);
    EXPECT_EQ(
        CountInside(o, f, [&](int x, int y, auto) { return !Testing::Near(At(f, x, y), want); }),
        0);
}

// Magnified, the texel under a pixel and under its neighbour are the same or next to each
// other: where pieces disagree along a cut, a texel is skipped or the background shows.
TEST_P(SeamTest, RampSkipsNoTexel) {
    const SceneObject& o = Picture(RampSprite());
    const Frame f = Grab();
    auto jumps = [&](int x, int y, auto inside) {
        const Color c = At(f, x, y);
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
            if (!inside(x + dx, y + dy)) continue;
            const Color n = At(f, x + dx, y + dy);
            if (std::abs(c.r - n.r) * 255 > 1.5f || std::abs(c.g - n.g) * 255 > 1.5f) return true;
        }
        return false;
    };
    EXPECT_EQ(CountInside(o, f, jumps), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Render, SeamTest,
    testing::Values(SeamCase{"Upright", {409.2f, 255.75f}, 0, {1, 1}},
                    SeamCase{"UprightWide", {819.5f, 512.2f}, 0, {1, 1}},
                    SeamCase{"Turned", {440.3f, 275.2f}, 30, {1, 1}},
                    SeamCase{"TurnedALittle", {700, 437.5f}, 2, {1, 1}},
                    SeamCase{"QuarterTurned", {440.3f, 275.2f}, 90, {1, 1}},
                    SeamCase{"Mirrored", {440.3f, 275.2f}, 0, {-1, 1}},
                    SeamCase{"UpsideDownAndTurned", {440.3f, 275.2f}, 75, {-1, -1}},
                    SeamCase{"PastTheEdges", {1500, 937.5f}, 0, {1, 1}},
                    SeamCase{"FarPastTheEdges", {2300, 1437.5f}, 0, {1, 1}},
                    SeamCase{"TurnedPastTheEdges", {1500, 937.5f}, 8, {1, 1}}),
    [](const testing::TestParamInfo<SeamCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------
// An upright picture goes out as a copy, a quarter-turned one as triangles: tints, alpha and
// blend modes must come out the same.

struct LookCase {
    const char* name;
    Color color;
    const char* material;
};
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class CopyLooksLikeTrianglesTest : public RenderScene,
                                   public testing::WithParamInterface<LookCase> {
  protected:
    CopyLooksLikeTrianglesTest() {
        const std::string file = run.dataDir + "/materials.json";
        std::ofstream(file) << R"({"materials": {"add": {"blend": "additive"},
                                    "warm": {"tint": "#ff8040"}}})";
        run.rt.renderer.LoadMaterials(file);
    }
};

TEST_P(CopyLooksLikeTrianglesTest, SameColourEitherWay) {
    const LookCase& c = GetParam();
    constexpr Color kTexel{0.9f, 0.5f, 0.3f, 0.8f};
    constexpr Color kBehind{0.2f, 0.3f, 0.4f, 1};
    const Engine::SpritePtr sprite = Testing::SolidSprite(64, 64, kTexel);
    Color seen[2];
    for (int turned = 0; turned < 2; ++turned) {
        const Vec2 at{turned ? 800.0f : 300.0f, 320};
        ScreenBox(at, {300, 300}, kBehind);
        SceneObject& o = ScreenBox(at, {250, 250}, c.color, sprite);
        o.rect.localEulerAngles.z = turned ? 90.0f : 0.0f;
        o.GetComponent<Engine::Image>()->material = c.material;
    }
    const Frame f = Grab();
    for (int turned = 0; turned < 2; ++turned) seen[turned] = f.At({turned ? 800.0f : 300.0f, 320});

    const Engine::Material* m = run.rt.renderer.FindMaterial(c.material);
    const Color tint = m ? m->tint : Color{1, 1, 1, 1};
    const Color src{kTexel.r * c.color.r * tint.r, kTexel.g * c.color.g * tint.g,
                    kTexel.b * c.color.b * tint.b, kTexel.a * c.color.a * tint.a};
    const bool additive = m && m->blend == Engine::BlendMode::Additive;
    auto over = [&](float s, float b) {
        return additive ? s * src.a + b : s * src.a + b * (1 - src.a);
    };
    const Color want{over(src.r, kBehind.r), over(src.g, kBehind.g), over(src.b, kBehind.b), 1};
    EXPECT_COLOR(seen[0], want) << "upright";
    EXPECT_COLOR(seen[1], want) << "quarter turned";
}

INSTANTIATE_TEST_SUITE_P(
    Render, CopyLooksLikeTrianglesTest,
    testing::Values(LookCase{"Plain", {1, 1, 1, 1}, ""},
                    LookCase{"TintedHalfTransparent", {0.5f, 1, 0.8f, 0.5f}, ""},
                    LookCase{"TintMaterial", {1, 1, 1, 0.7f}, "warm"},
                    LookCase{"Additive", {1, 1, 1, 0.6f}, "add"}),
    [](const testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

// One sprite drawn turned, upright, turned: its triangles share a batch, the upright copy
// in between must not jump ahead of the first.
TEST_F(RenderScene, CopiesKeepTheirPlaceAmongTriangles) {
    const Engine::SpritePtr sprite = Testing::SolidSprite(8, 8, {1, 1, 1, 1});
    SceneObject& first = ScreenBox({500, 320}, {200, 200}, Testing::kRed, sprite);
    first.rect.localEulerAngles.z = 45;
    ScreenBox({600, 320}, {200, 200}, Testing::kGreen, sprite);
    SceneObject& last = ScreenBox({700, 320}, {100, 100}, Testing::kBlue, sprite);
    last.rect.localEulerAngles.z = 45;
    const Frame f = Grab();
    EXPECT_COLOR(f.At({560, 320}), Testing::kGreen);  // over the first
    EXPECT_COLOR(f.At({700, 320}), Testing::kBlue);   // under the last
    EXPECT_COLOR(f.At({450, 320}), Testing::kRed);
}

}  // namespace
