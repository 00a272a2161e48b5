// Stirring speed does not depend on the mouse: however many moves it reports in a frame,
// the whisk's drag counts once, so the batter mixes by frames of stirring.
#include <gtest/gtest.h>

#include "FoodRig.h"
#include "yamble/food/YFGameMixerTarget.h"

namespace {

using Engine::Vec2;
using FoodTesting::FoodRig;
using FoodTesting::GameSetup;
using Kind = Engine::PointerInput::Kind;

// The whisk at (900, 300) over the bowl's content at (568, 200).
const char* kBowlAndWhisk = R"(
  { "name": "Mix", "rect": { "anchor": [0, 0], "anchoredPosition": [900, 300], "sizeDelta": [10, 10] },
    "children": [{ "name": "Whisk", "rect": { "sizeDelta": [80, 120] },
      "components": [{ "type": "Image" }, { "type": "YFGameMixer", "id": "whisk",
          "imgBlade": "@Root/Mix/Whisk/Blade" }],
      "children": [{ "name": "Blade", "components": [{ "type": "Image", "raycastTarget": false }] }] }] },
  { "name": "Content", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 200] },
    "components": [{ "type": "YFGameMixerTarget", "resourceFolder": "sprites/game/mix/batter",
        "count": 3, "imgMain": "@Root/Content/Main", "imgTransition": "@Root/Content/Next" }],
    "children": [
      { "name": "Main", "components": [{ "type": "Image", "raycastTarget": false }] },
      { "name": "Next", "components": [{ "type": "Image", "raycastTarget": false }] } ] })";

constexpr Vec2 kWhisk{900, 300};

TEST(StirBurst, ABurstOfMovesInOneFrameMixesAsMuchAsOneMove) {
    FoodRig rig(GameSetup{kBowlAndWhisk, R"("defaultFoodId": "CHOCOLATE")", ""});
    ASSERT_TRUE(rig.loaded);
    rig.Frames(1);
    rig.gc->OnIngredDone.Invoke();
    rig.Frames(rig.FramesIn(0.5f) + 2);  // the whisk slides into view
    auto& bowl = rig.Get<Yamble::Food::YFGameMixerTarget>("Root/Content");
    rig.Send(Kind::Down, kWhisk);
    rig.Send(Kind::Move, kWhisk + Vec2{30, 0});  // past the drag threshold: stirring
    const float perFrame = rig.Dt() * 0.5f;
    float side = -30;
    for (const int moves : {1, 2, 40, 400, 1}) {
        SCOPED_TRACE(moves);
        const float before = bowl.DurCounter();
        for (int i = 0; i < moves; ++i, side = -side)
            rig.run.rt.Inject({Kind::Move, -1, kWhisk + Vec2{side, 0}});
        rig.Frames(1);
        EXPECT_NEAR(bowl.DurCounter() - before, perFrame, 1e-6f);
    }
    const float still = bowl.DurCounter();
    rig.Frames(3);
    EXPECT_EQ(bowl.DurCounter(), still) << "frames without motion do not mix";
}

}  // namespace
