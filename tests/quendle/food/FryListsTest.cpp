// The frying page's three lists go together by index. Where they do not, the page plays what
// it can and says in the error log what it leaves out; the scene checker reports the
// mismatch, for the frying page as for the donut cutter's spots and places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FryRig.h"
#include "engine/scene/SceneChecker.h"

namespace {

using namespace FryTesting;

struct ListCase {
    const char* name;
    FryLists lists;
    std::vector<std::string> errors;  // what the log says, after the page's name
    Vec2 fryAt;                       // where the third donut fries, let go at (400, 550)
    Vec2 trayAt;                      // where it ends, let go at (1000, 550) once fried
};

const char* kPage = "Root/Pages/Fry (QDPageFry): ";
constexpr Vec2 kLetGoRaw{400, 550};
constexpr Vec2 kLetGoFried{1000, 550};

class FryListTest : public testing::TestWithParam<ListCase> {};

TEST_P(FryListTest, TheDonutWithoutItsPlaceStaysWhereItIsLetGoAndThePageStillEnds) {
    const ListCase& c = GetParam();
    FryRig rig(c.lists);
    ASSERT_TRUE(rig.loaded);
    std::vector<std::string> errors;
    for (const std::string& e : rig.run.rt.log.Errors())
        if (e.starts_with(kPage)) errors.push_back(e.substr(std::string(kPage).size()));
    EXPECT_EQ(errors, c.errors);

    rig.HeatOil();
    rig.FryDonut(0);
    rig.FryDonut(1);
    rig.DragDonut(2, kLetGoRaw);
    rig.Frames(rig.FramesIn(3.0f) + 2);
    EXPECT_TRUE(Near(rig.DonutPos(2), c.fryAt));
    ASSERT_EQ(rig.Banner(), "TAKE OUT THE DONUTS");
    for (int i = 0; i < 3; ++i) {
        rig.DragDonut(i, i == 2 ? kLetGoFried : Vec2{500, 300});
        rig.Frames(rig.FramesIn(0.5f) + 2);
    }
    EXPECT_TRUE(Near(rig.DonutPos(2), c.trayAt));
    EXPECT_EQ(rig.pages, (std::vector<std::string>{"next"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FryListTest,
    testing::Values(ListCase{"AllThree", {3, 3, 3}, {}, kFrySlots[2], kTraySlots[2]},
                    ListCase{"TwoPlacesInTheOil",
                             {3, 2, 3},
                             {"donuts[2] has no place in the oil: it fries where it is let go"},
                             kLetGoRaw,
                             kTraySlots[2]},
                    ListCase{"TwoPlacesOnTheTray",
                             {3, 3, 2},
                             {"donuts[2] has no place on the tray: it stays where it is let go"},
                             kFrySlots[2],
                             kLetGoFried}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Nothing to fry: the fryer still heats, and the log says why the page will not end.
TEST(FryLists, WithoutDonutsTheOilHeatsAndTheLogSaysThePageCannotEnd) {
    FryRig rig({0, 3, 3});
    ASSERT_TRUE(rig.loaded);
    EXPECT_EQ(rig.CountErrors(std::string(kPage) + "no donuts to fry: the page can never end"), 1);
    rig.HeatOil();
    EXPECT_TRUE(rig.Pan().IsHeated.Value);
    EXPECT_EQ(rig.Banner(), "FRY THE DONUTS");
    rig.Frames(rig.FramesIn(1.0f));
    EXPECT_FALSE(rig.Find("Root/Tutor/Hand").ActiveSelf());
    EXPECT_FALSE(rig.Active("Bar"));
    EXPECT_TRUE(rig.pages.empty());
}

// What --check-scenes runs over a content folder, here one holding a single scene whose
// frying page has two places in the oil for three donuts and whose donut cutter has two
// places on the tray for three spots.
TEST(FryLists, TheSceneCheckerReportsListsOfDifferentLengths) {
    const std::string dir = "tests/quendle/food/fixtures/lists";
    const std::string at = "scenes/Lists.scene.json: Canvas/Pages/";
    EXPECT_EQ(Engine::CheckAllScenes(dir, nullptr),
              (std::vector<std::string>{
                  at + "Rolling/Cutter: QDDonutCutter.imgResults: 2 places on the tray for 3 "
                       "spots to cut",
                  at + "Fry: QDPageFry.frySlots: 2 places in the oil for 3 donuts"}));
}

TEST(FryLists, TheSceneCheckerReportsAMissingFryerSwitchOrDonuts) {
    const std::string scene = FoodTesting::GameScene({R"(
      { "name": "Fry", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageFry" }] },
      { "name": "Fryer", "components": [{ "type": "QDFryingPan" }] })",
                                                      "", ""});
    const std::string file = "scenes/Game.scene.json";
    EXPECT_EQ(Engine::CheckSceneText(file, scene, nullptr),
              (std::vector<std::string>{
                  file + ": Root/Fry: QDPageFry.fryPan: no fryer: the page could never end",
                  file + ": Root/Fry: QDPageFry.donuts: no donuts to fry: the page would never end",
                  file + ": Root/Fryer: QDFryingPan.btnSwitch: no switch: the fryer could never "
                         "be switched on"}));
}

}  // namespace
