// The cut keeps uv and colour where they were on the whole shape, stays in the box, keeps
// the winding, and places the cut exactly even when a corner lies a billion pixels away.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/GeometryClip.h"

namespace {

using Engine::ClipPoint;
using Engine::Color;
using Engine::Rect;
using Engine::Vec2;

const Rect kBox{0, 0, 100, 50};

// uv and colour as affine functions of the position: a cut must keep them so.
Vec2 UvAt(double x, double y) {
    return {float(x / 1000 + 0.5), float(y / 500 + 0.25)};
}
Color ColourAt(double, double y) {
    return {1, float(0.5 + y / 400), 0, 1};
}

struct ClipCase {
    const char* name;
    std::vector<Vec2> corners;
    int count;    // corners of the result
    double area;  // of the result
};
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

double SignedArea(const ClipPoint* p, int n) {
    double a = 0;
    for (int i = 0; i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return a / 2;
}

class ClipPolygonTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipPolygonTest, KeepsWhatIsInsideTheBox) {
    const ClipCase& c = GetParam();
    ClipPoint points[Engine::kMaxClipPoints];
    const int n = int(c.corners.size());
    for (int i = 0; i < n; ++i) {
        const double x = c.corners[i].x, y = c.corners[i].y;
        points[i] = {x, y, UvAt(x, y), ColourAt(x, y)};
    }
    const int count = Engine::ClipPolygon(points, n, kBox);
    ASSERT_EQ(count, c.count);
    EXPECT_NEAR(SignedArea(points, count), c.area, 1e-6 * std::max(1.0, c.area));
    for (int i = 0; i < count; ++i) {
        const ClipPoint& p = points[i];
        SCOPED_TRACE(testing::Message() << "corner " << p.x << ", " << p.y);
        EXPECT_GE(p.x, kBox.x);
        EXPECT_LE(p.x, kBox.x + kBox.width);
        EXPECT_GE(p.y, kBox.y);
        EXPECT_LE(p.y, kBox.y + kBox.height);
        EXPECT_NEAR(p.uv.x, UvAt(p.x, p.y).x, 1e-6);
        EXPECT_NEAR(p.uv.y, UvAt(p.x, p.y).y, 1e-6);
        EXPECT_NEAR(p.color.g, ColourAt(p.x, p.y).g, 1e-6);
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Render, ClipPolygonTest,
    testing::Values(ClipCase{"Inside", {{10, 10}, {40, 10}, {10, 40}}, 3, 450},
                    ClipCase{"Outside", {{200, 10}, {240, 10}, {200, 40}}, 0, 0},
                    ClipCase{"AcrossOneSide", {{90, 10}, {110, 10}, {90, 30}}, 4, 200 - 50},
                    ClipCase{"CoveringTheBox",
                             {{-1e4f, -1e4f}, {1e4f, -1e4f}, {1e4f, 1e4f}, {-1e4f, 1e4f}},
                             4,
                             5000},
                    // A strip 24 high and two billion wide: the cut keeps its height to the pixel.
                    ClipCase{"StripABillionWide",
                             {{-1e9f, 13}, {1e9f, 13}, {1e9f, 37}, {-1e9f, 37}},
                             4,
                             100 * 24},
                    ClipCase{"Clockwise", {{-10, -10}, {-10, 60}, {110, 60}, {110, -10}}, 4, -5000},
                    ClipCase{"NaNCorner", {{10, 10}, {kNaN, 10}, {10, 40}}, 0, 0},
                    ClipCase{"InfiniteCorner", {{10, 10}, {kInf, 10}, {10, 40}}, 0, 0}),
    [](const testing::TestParamInfo<ClipCase>& i) { return std::string(i.param.name); });

}  // namespace
