// The donut cutter on the rolled dough, through real pointer input: each press shows the
// marker on the next spot, each release cuts it, the copy jumps to the tray, and the page
// moves on when the last copy lands. Presses during a cut change nothing.
#include <gtest/gtest.h>

#include <string>

#include "RollingRig.h"
#include "engine/scene/SceneChecker.h"

namespace {

using namespace RollingTesting;

std::string Spot(int i) {
    return "Cuts/Cut" + std::to_string(i + 1);
}
std::string Place(int i) {
    return "Tray/Result" + std::to_string(i + 1);
}

TEST(DonutCutter, CutsTheSpotsInOrderAndIsDoneWhenTheLastCopyLands) {
    RollingRig rig(1);
    ASSERT_TRUE(rig.loaded);
    rig.ReachCutting();
    auto& cutter = rig.Cutter();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        rig.Grab(kCutter);
        EXPECT_TRUE(cutter.IsCutting.Value);
        EXPECT_TRUE(rig.Active("Mark"));
        EXPECT_TRUE(Near(rig.Pos("Mark"), kSpots[k]));
        rig.Frames(rig.FramesIn(0.5f));
        EXPECT_NEAR(rig.Find(rig.At("Mark")).rect.localEulerAngles.z, -359 * 0.25f, 3);
        rig.Release();  // where it was pressed: it still cuts, at the next spot
        EXPECT_FALSE(rig.Active("Mark"));

        int frames = 0;
        while (!rig.Active(Spot(k)) && frames < 300) rig.Frames(1), ++frames;
        EXPECT_NEAR(frames, rig.FramesIn(1.5f), 3) << "a flight of 0.5 s and a spin of 1 s";
        EXPECT_TRUE(Near(rig.Pos("Cutter"), kSpots[k]));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Active(Spot(i)), i <= k) << i;
        EXPECT_TRUE(rig.Active(Place(k)));
        EXPECT_TRUE(Near(rig.Pos(Place(k)), kSpots[k], 10)) << "the copy leaves the dough";

        // The copy jumps to its place while the cutter flies home; the last one's landing
        // is the end of the cutting.
        frames = 0;
        bool doneEarly = false, overEarly = false;
        while (!Near(rig.Pos(Place(k)), kPlaces[k]) && frames < 300) {
            doneEarly |= cutter.IsDone.Value;
            overEarly |= !cutter.IsCutting.Value;
            rig.Frames(1), ++frames;
        }
        EXPECT_FALSE(doneEarly);
        EXPECT_FALSE(overEarly);
        EXPECT_NEAR(frames, rig.FramesIn(0.5f), 2);
        EXPECT_EQ(cutter.IsDone.Value, k == 2);
        rig.Frames(1);
        EXPECT_TRUE(Near(rig.Pos("Cutter"), kCutter));
        EXPECT_FALSE(cutter.IsCutting.Value);
    }
    EXPECT_EQ(rig.Sprite(Spot(0)), "sprites/game/rolling/cut/vanilla");
    rig.Frames(1);
    EXPECT_EQ(rig.gc->CurPageIndex(), 1);
    rig.Tap(kCutter);  // done: nothing more to cut
    EXPECT_FALSE(cutter.IsCutting.Value);
    EXPECT_FALSE(rig.Active("Mark"));
}

TEST(DonutCutter, APressAndReleaseDuringACutChangeNothing) {
    struct Case {
        const char* moment;
        float after;  // seconds after the release that starts the cut
    };
    const Case cases[] = {{"flying to the spot", 0.25f},
                          {"spinning", 1.0f},
                          {"flying home while the copy jumps", 1.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        RollingRig rig(1);
        ASSERT_TRUE(rig.loaded);
        rig.ReachCutting();
        rig.Tap(kCutter);
        rig.Frames(rig.FramesIn(c.after));
        rig.Grab(rig.Pos("Cutter"));
        EXPECT_FALSE(rig.Active("Mark"));
        rig.Release();
        rig.Frames(rig.FramesIn(3.0f));
        EXPECT_TRUE(rig.Active(Spot(0)));
        EXPECT_FALSE(rig.Active(Spot(1)));
        EXPECT_TRUE(Near(rig.Pos(Place(0)), kPlaces[0]));
        EXPECT_FALSE(rig.Active(Place(1)));
        EXPECT_TRUE(Near(rig.Pos("Cutter"), kCutter));
        EXPECT_FALSE(rig.Cutter().IsCutting.Value);

        rig.Cut();  // the next press cuts the next spot
        EXPECT_TRUE(rig.Active(Spot(1)));
        EXPECT_FALSE(rig.Active(Spot(2)));
    }
}

TEST(DonutCutter, WithoutSpotsAPressDoesNothingAndTheCheckerSaysSo) {
    std::string pieces = Pieces(1);
    const std::string cuts = R"("imgCuts": [")";
    const std::size_t from = pieces.find(cuts);
    ASSERT_NE(from, std::string::npos);
    pieces.replace(from, pieces.find(']', from) + 1 - from, R"("imgCuts": [])");
    RollingRig rig(pieces, "vanilla");
    ASSERT_TRUE(rig.loaded);
    rig.ReachCutting();
    rig.Tap(kCutter);
    rig.Frames(rig.FramesIn(3.0f));
    EXPECT_FALSE(rig.Active("Mark"));
    EXPECT_FALSE(rig.Cutter().IsCutting.Value);
    EXPECT_FALSE(rig.Cutter().IsDone.Value);

    const std::string scene = FoodTesting::GameScene({pieces, "", ""});
    const std::string at = "scenes/S.scene.json: Root/Pages/Rolling/Cutter: QDDonutCutter.";
    EXPECT_EQ(
        Engine::CheckSceneText("scenes/S.scene.json", scene, nullptr),
        (std::vector<std::string>{at + "imgCuts: no spot to cut: the page would never end",
                                  at + "imgResults: 3 places on the tray for 0 spots to cut"}));
}

}  // namespace
