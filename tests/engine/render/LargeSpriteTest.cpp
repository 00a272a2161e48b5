// Full-screen and larger sprites (the 1388 x 852 backgrounds) draw whole on the headless
// software renderer: no smeared triangle, no crash, every quadrant where it belongs.
#include "RenderScene.h"

namespace {

using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;
using Testing::kYellow;
using Testing::Vec2;

struct LargeCase {
    const char* name;
    Vec2 size;
    float degrees;
};
// googletest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const LargeCase& c, std::ostream* os) {
    *os << c.name;
}

class LargeSpriteTest : public Testing::RenderScene,
                        public testing::WithParamInterface<LargeCase> {};

TEST_P(LargeSpriteTest, EveryQuadrantKeepsItsColour) {
    const LargeCase& c = GetParam();
    Engine::SceneObject& o = ScreenBox(run.rt.ScreenSize() / 2, c.size, {1, 1, 1, 1},
                                       Testing::QuadrantSprite(1024, kRed, kGreen, kBlue, kYellow));
    o.rect.localEulerAngles.z = c.degrees;
    const Testing::Frame f = Grab();
    // Probes well inside each quadrant and on the screen.
    struct Probe {
        Vec2 local;
        Engine::Color want;
    };
    // Points are in the box's own space, measured from its centre. The outer pair at 480, 250
    // still lies inside the smallest box, whose half size is 500 x 300.
    const Probe probes[] = {{{-200, 120}, kRed},    {{200, 120}, kGreen}, {{-200, -120}, kBlue},
                            {{200, -120}, kYellow}, {{-480, 250}, kRed},  {{480, -250}, kYellow}};
    for (const Probe& p : probes) {
        const Vec2 at = o.rect.LocalToWorld(p.local);
        // Frame::At indexes the pixels without a range check, so a probe mapped off the screen has
        // to be skipped. At 8 degrees the outer probes stay within 511 across and 315 up or down
        // of the centre, inside the half screen of 568 x 320.
        if (at.x < 0 || at.y < 0 || at.x >= f.width || at.y >= f.height) continue;
        SCOPED_TRACE(testing::Message() << "local " << p.local.x << ", " << p.local.y);
        EXPECT_COLOR(f.At(at), p.want);
    }
}

// On the 1136 x 640 screen the 1388 x 852 box overhangs by 126 on the left and right and by 106 at
// the top and bottom.
INSTANTIATE_TEST_SUITE_P(Render, LargeSpriteTest,
                         testing::Values(LargeCase{"Background", {1388, 852}, 0},
                                         LargeCase{"Screen", {1136, 640}, 0},
                                         LargeCase{"InsideTheScreen", {1000, 600}, 0},
                                         LargeCase{"TurnedPastTheEdges", {1600, 1000}, 8}),
                         [](const testing::TestParamInfo<LargeCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
