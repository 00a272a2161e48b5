// Absurd sizes and scales (a rect a billion wide, a keyframe scale of 1e9) draw the part that
// reaches the screen, with the right texels, instead of crashing SDL's software renderer or
// asking it for gigabytes; non-finite transforms draw nothing.
#include <cmath>
#include <limits>
#include <vector>

#include "RenderScene.h"

namespace {

using Engine::Color;
using Testing::kBackground;
using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;
using Testing::kYellow;
using Testing::Vec2;

Vec2 Turn(Vec2 v, float degrees) {
    const float a = degrees * 3.14159265f / 180;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

struct Probe {
    Vec2 offset;  // from the screen centre
    Color want;
};

struct HugeCase {
    const char* name;
    Vec2 size;
    float degrees;
    float scale;
    Vec2 focus;       // the local point placed at the screen centre
    bool horizontal;  // sprite: red above blue (else four quadrants)
    std::vector<Probe> probes;
};
void PrintTo(const HugeCase& c, std::ostream* os) {
    *os << c.name;
}

// A strip 24 high turned by 20 degrees: red above its middle line, blue below, nothing past it.
std::vector<Probe> StripProbes() {
    return {{Turn({-400, 6}, 20), kRed},      {Turn({400, 6}, 20), kRed},
            {Turn({-400, -6}, 20), kBlue},    {Turn({400, -6}, 20), kBlue},
            {Turn({0, 60}, 20), kBackground}, {Turn({0, -60}, 20), kBackground}};
}

// The whole screen inside one quadrant of the sprite.
std::vector<Probe> Everywhere(Color c) {
    return {{{0, 0}, c}, {{-540, -300}, c}, {{540, -300}, c}, {{-540, 300}, c}, {{540, 300}, c}};
}

class HugeGeometryTest : public Testing::RenderScene,
                         public testing::WithParamInterface<HugeCase> {};

TEST_P(HugeGeometryTest, DrawsTheVisiblePart) {
    const HugeCase& c = GetParam();
    const Vec2 centre = run.rt.ScreenSize() / 2;
    Engine::SpritePtr sprite = c.horizontal
                                   ? Testing::QuadrantSprite(64, kRed, kRed, kBlue, kBlue)
                                   : Testing::QuadrantSprite(64, kRed, kGreen, kBlue, kYellow);
    Engine::SceneObject& o = ScreenBox(centre, c.size, {1, 1, 1, 1}, sprite);
    o.rect.localEulerAngles.z = c.degrees;
    o.rect.localScale = {c.scale, c.scale, 1};
    o.rect.anchoredPosition += centre - o.rect.LocalToWorld(c.focus);

    const Testing::Frame f = Grab();
    for (const Probe& p : c.probes) {
        SCOPED_TRACE(testing::Message() << "offset " << p.offset.x << ", " << p.offset.y);
        EXPECT_COLOR(f.At(centre + p.offset), p.want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, HugeGeometryTest,
    testing::Values(
        HugeCase{"TurnedStripABillionWide", {1e9f, 24}, 20, 1, {}, true, StripProbes()},
        HugeCase{"TurnedStripPastIntRange", {2147483648.0f, 24}, 20, 1, {}, true, StripProbes()},
        HugeCase{
            "AxisAlignedSquare1e8", {1e8f, 1e8f}, 0, 1, {-2.5e7f, 2.5e7f}, false, Everywhere(kRed)},
        HugeCase{"KeyframeScale1e9", {100, 100}, 0, 1e9f, {25, -25}, false, Everywhere(kYellow)},
        HugeCase{
            "TurnedSquare1e8", {1e8f, 1e8f}, 30, 1, {2.5e7f, 2.5e7f}, false, Everywhere(kGreen)}),
    [](const testing::TestParamInfo<HugeCase>& i) { return std::string(i.param.name); });

struct BrokenCase {
    const char* name;
    void (*spoil)(Engine::RectTransform&);
};
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class NonFiniteTransformTest : public Testing::RenderScene,
                               public testing::WithParamInterface<BrokenCase> {};

TEST_P(NonFiniteTransformTest, DrawsNothing) {
    Engine::SceneObject& parent = ScreenBox(run.rt.ScreenSize() / 2, {600, 400}, kRed,
                                            Testing::SolidSprite(4, 4, {1, 1, 1, 1}));
    Box(parent, {0, 0}, {300, 200}, kBlue);  // flat colour, below the spoiled rect
    GetParam().spoil(parent.rect);
    const Testing::Frame f = Grab();
    int drawn = 0;
    for (int y = 0; y < f.height; y += 4)
        for (int x = 0; x < f.width; x += 4)
            drawn += !Testing::Near(f.At({float(x), float(y)}), kBackground);
    EXPECT_EQ(drawn, 0);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Render, NonFiniteTransformTest,
    testing::Values(BrokenCase{"NaNScale", [](Engine::RectTransform& r) { r.localScale.x = kNaN; }},
                    BrokenCase{"InfiniteScale",
                               [](Engine::RectTransform& r) { r.localScale.y = kInf; }},
                    BrokenCase{"InfiniteRotation",
                               [](Engine::RectTransform& r) { r.localEulerAngles.z = kInf; }},
                    BrokenCase{"NaNSize", [](Engine::RectTransform& r) { r.sizeDelta.x = kNaN; }},
                    BrokenCase{"InfinitePosition",
                               [](Engine::RectTransform& r) { r.anchoredPosition.y = -kInf; }}),
    [](const testing::TestParamInfo<BrokenCase>& i) { return std::string(i.param.name); });

}  // namespace
