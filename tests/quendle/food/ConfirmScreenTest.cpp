// The yes-or-no overlay: either answer fades it out and then deactivates it, raising its
// event once as the fade starts; taps during the fade answer nothing, and activating it
// again shows it for a new answer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "quendle/alert/QDConfirmScreen.h"
#include "yamble/food/FoodRig.h"

namespace {

using Engine::Vec2;
using Quendle::QDConfirmScreen;

const char* kPieces = R"(
  { "name": "Confirm", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [{ "type": "CanvasGroup" }, { "type": "QDConfirmScreen",
      "canvasGroup": "@Root/Confirm", "showDuration": 0.4,
      "btnYes": "@Root/Confirm/Yes", "btnNo": "@Root/Confirm/No" }],
    "children": [
    { "name": "Yes", "rect": { "anchor": [0, 0], "anchoredPosition": [400, 300], "sizeDelta": [120, 120] },
      "components": [{ "type": "Image" }, { "type": "QDBtnBase" }] },
    { "name": "No", "rect": { "anchor": [0, 0], "anchoredPosition": [700, 300], "sizeDelta": [120, 120] },
      "components": [{ "type": "Image" }, { "type": "QDBtnBase" }] } ] })";

struct AnswerCase {
    const char* name;
    Vec2 button;
    std::vector<std::string> heard;  // the events raised, in order
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfirmScreenTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConfirmScreenTest, AnAnswerFadesTheScreenOutThenDeactivatesIt) {
    const AnswerCase& c = GetParam();
    FoodTesting::FoodRig rig({kPieces, "", ""});
    ASSERT_TRUE(rig.loaded);
    rig.Frames(1);
    auto& screen = rig.Get<QDConfirmScreen>("Root/Confirm");
    auto& group = rig.Get<Engine::CanvasGroup>("Root/Confirm");
    std::vector<std::string> heard;
    screen.OnYes.Add([&] { heard.push_back(screen.IsHiding() ? "yes, hiding" : "yes"); });
    screen.OnNo.Add([&] { heard.push_back(screen.IsHiding() ? "no, hiding" : "no"); });

    rig.Tap(c.button);
    EXPECT_EQ(heard, c.heard);
    rig.Frames(rig.FramesIn(0.2f) - 1);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    rig.Tap({400, 300});  // while fading: no answer
    rig.Tap({700, 300});
    EXPECT_EQ(heard, c.heard);
    EXPECT_TRUE(screen.Object().ActiveSelf());
    rig.Frames(rig.FramesIn(0.2f));
    EXPECT_FALSE(screen.Object().ActiveSelf());
    EXPECT_FALSE(screen.IsHiding());

    // Shown again by activating it: opaque, and answering once more.
    screen.Object().SetActive(true);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    rig.Tap(c.button);
    EXPECT_EQ(heard.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmScreenTest,
                         testing::Values(AnswerCase{"Yes", {400, 300}, {"yes, hiding"}},
                                         AnswerCase{"No", {700, 300}, {"no, hiding"}}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
