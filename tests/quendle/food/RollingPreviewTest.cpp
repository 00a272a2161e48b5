// The rolling page's preview scene played through at the screen shapes the game must fit:
// roll the dough, cut the three shapes, and the page asks for the next one. A picture of each
// stage can be kept (see PreviewRig.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreviewRig.h"
#include "quendle/food/QDDonutCutter.h"

namespace {

using namespace PreviewTesting;

const std::string kPage = "Canvas/Pages/Rolling/";

TEST(RollingPreview, TheSceneIsClean) {
    EXPECT_EQ(SceneProblems("Rolling"), std::vector<std::string>{});
}

TEST(RollingPreview, PlaysToTheNextPageAtEveryScreenShape) {
    struct Case {
        const char* food;
        int width, height;
    };
    const Case cases[] = {{"vanilla", 1136, 640},
                          {"chocolate", 1136, 640},
                          {"matcha", 1136, 640},
                          {"vanilla", 1024, 768},
                          {"strawberry", 2340, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.food) + " " + std::to_string(c.width));
        PreviewRig p("Rolling", {c.width, c.height}, c.food);
        ASSERT_TRUE(p.loaded);
        p.Frames(2);
        ASSERT_TRUE(p.gc);
        int asked = 0;
        p.gc->OnEndGame.Add([&] { ++asked; });  // the only page asks for the next one
        p.Seconds(0.6f);
        p.Shot("1_hint");

        // Roll: the pin to and fro over the dough, a little over three seconds of it.
        const Vec2 pin = p.At(kPage + "Pin");
        const Vec2 over = p.At(kPage + "Dough") + Vec2{0, -40};
        p.Send(Kind::Down, pin);
        for (int i = 0; i < p.FramesIn(3.2f); ++i) {
            if (i == p.FramesIn(1.6f)) p.Shot("2_rolling");
            p.Send(Kind::Move, over + Vec2{i % 2 ? 120.0f : -120.0f, 0});
        }
        p.Send(Kind::Up, over);
        p.Seconds(1.3f);
        p.Shot("3_pin_leaving");
        p.Seconds(1.0f);
        p.Shot("4_cutter_in");

        // Cut: press (the marker spins on the next spot), release, and watch the copy jump.
        const Vec2 cutter = p.At(kPage + "Cutter");
        for (int k = 0; k < 3; ++k) {
            p.Send(Kind::Down, cutter);
            p.Seconds(0.3f);
            if (k == 1) p.Shot("5_marker");
            p.Send(Kind::Up, cutter);
            p.Seconds(1.2f);
            if (k == 1) p.Shot("6_spinning");
            p.Seconds(0.5f);
            if (k == 1) p.Shot("7_jumping");
            p.Seconds(0.5f);
        }
        p.Shot("8_all_cut");
        EXPECT_TRUE(
            p.Find(kPage + "Cutter").GetComponent<Quendle::Food::QDDonutCutter>()->IsDone.Value);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(p.NoErrors());
    }
}

}  // namespace
