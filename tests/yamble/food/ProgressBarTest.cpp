// The stepped fill bar and the standalone page cursor.
#include <gtest/gtest.h>

#include <vector>

#include "FoodRig.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "yamble/food/PageState.h"
#include "yamble/food/YFGameProgressBar.h"

namespace {

using FoodTesting::FoodRig;
using FoodTesting::GameSetup;
using Yamble::Food::PageState;
using Yamble::Food::YFGameProgressBar;

// Owns the bar on its object the way a page does: sets it up, updates it.
struct BarOwner : Engine::Component, Yamble::Food::IGameElement {
    // Starts the bar at 0, replacing the 0.7 that the scene gives the fill image. The bar must sit
    // on the same object, since the result of GetComponent is used unchecked.
    void InitGameElement(Yamble::Food::YFGameController& gc) override {
        GetComponent<YFGameProgressBar>()->InitProgressBar(gc, 0);
    }
    // The bar fills only when its owner passes the frame time on; without this call an added step
    // would never finish.
    void UpdateGameElement(float dt) override {
        GetComponent<YFGameProgressBar>()->UpdateProgressBar(dt);
    }
};

// A 300-wide bar centred at (568, 100).
const char* kBar = R"({ "name": "Bar",
    "rect": { "anchor": [0, 0], "anchoredPosition": [568, 100], "sizeDelta": [300, 20] },
    "components": [{ "type": "YFGameProgressBar", "imgProgress": "@Root/Bar/Fill",
        "particleFilledId": "sparkle", "sfxFilledId": "ding" }, { "type": "TestBarOwner" }],
    "children": [{ "name": "Fill", "rect": { "sizeDelta": [300, 20] },
        "components": [{ "type": "Image", "imageType": 3, "fillAmount": 0.7 }] }] })";

// What a step's callback sees at the moment it fires. Reading the same values after the frame
// would not show that fill, sound and particle were ready by then.
struct StepSeen {
    float fill;
    bool soundPlaying;
    int particles;
    float particleX;
};

class ProgressBarTest : public testing::Test {
  protected:
    // The scene refers to the owner as "TestBarOwner", so that name must be known before SetUp
    // loads it.
    static void SetUpTestSuite() { Engine::ComponentTypes::Register<BarOwner>("TestBarOwner"); }
    void SetUp() override {
        rig = std::make_unique<FoodRig>(GameSetup{kBar, "", ""});
        ASSERT_TRUE(rig->loaded);
        rig->Frames(1);
        bar = &rig->Get<YFGameProgressBar>("Root/Bar");
    }
    Engine::Vec2 Scale() {
        const Engine::Vec3 s = rig->Find("Root/Bar").rect.localScale;
        return {s.x, s.y};
    }
    // Position of the first active "Sparkle" under Effects, or -1 when there is none, a value far
    // from the expected 518, 618 and 718.
    float ParticleX() {
        for (auto& child : rig->Find("Effects").Children())
            if (child->name == "Sparkle" && child->ActiveSelf()) return child->rect.Position().x;
        return -1;
    }

    std::unique_ptr<FoodRig> rig;
    YFGameProgressBar* bar = nullptr;
    std::vector<StepSeen> seen;
};

// Each step is checked halfway, one frame before its end and just after it, then left until its
// pulse is over, so the steps do not overlap.
TEST_F(ProgressBarTest, ThreeThirdsFillTheBarEachWithItsParticlePulseAndSound) {
    EXPECT_FLOAT_EQ(bar->Fill(), 0) << "set-up takes the initial amount";
    const int step = rig->FramesIn(0.5f);
    for (int i = 1; i <= 3; ++i) {
        bar->Add(1.0f / 3, [this] {
            seen.push_back({bar->Fill(), rig->sfx->IsSoundPlaying("ding"),
                            rig->ActiveParticles("Sparkle"), ParticleX()});
        });
        rig->Frames(step / 2);
        EXPECT_NEAR(bar->Fill(), (float(i) - 0.5f) / 3, 0.02f) << "halfway through step " << i;
        // Together with the first half this makes step - 1 frames, the last moment at which the
        // callback must still be silent.
        rig->Frames(step - step / 2 - 1);
        EXPECT_EQ(seen.size(), std::size_t(i - 1)) << "not before its 0.5 s";
        // One frame completes the step and the second allows for rounding in the accumulated time.
        rig->Frames(2);
        ASSERT_EQ(seen.size(), std::size_t(i)) << "right after its 0.5 s";
        EXPECT_NEAR(seen.back().fill, float(i) / 3, 1e-5f);
        EXPECT_TRUE(seen.back().soundPlaying);
        // The leading edge: the bar's centre moved by fill x width - width / 2.
        EXPECT_NEAR(seen.back().particleX, 568 + float(i) / 3 * 300 - 150, 0.01f);
        EXPECT_NE(Scale(), (Engine::Vec2{1, 1})) << "pulsing after step " << i;
        // Waits out the pulse, so the next step starts from an unscaled bar and its own pulse can
        // be recognised.
        rig->Frames(rig->FramesIn(0.4f));
        EXPECT_EQ(Scale(), (Engine::Vec2{1, 1})) << "the pulse ends at rest";
    }
    EXPECT_FLOAT_EQ(bar->Fill(), 1);
}

TEST_F(ProgressBarTest, AStepStartedWhileFillingReplacesItButKeepsItsShare) {
    int firstDone = 0, secondDone = 0;
    bar->Add(0.5f, [&] { ++firstDone; });
    rig->Frames(5);
    bar->Add(0.5f, [&] { ++secondDone; });
    // The full 0.5 s counts from the second Add, because the replacing step runs for its own whole
    // duration.
    rig->Frames(rig->FramesIn(0.5f) + 2);
    EXPECT_EQ(firstDone, 0) << "the replaced step's callback is dropped";
    EXPECT_EQ(secondDone, 1);
    EXPECT_FLOAT_EQ(bar->Fill(), 1);
}

// ---------------------------------------------------------------------------------------

TEST(PageStateTest, WalksForwardAndBackKeepingProgressAndSignallingTheEnds) {
    // Three pages give indices 0 to 2, with the cursor starting on 0.
    PageState state(3);
    std::vector<std::string> heard;
    state.OnChanged.Add([&](int d) { heard.push_back("changed " + std::to_string(d)); });
    state.OnFirstPage.Add([&] { heard.push_back("first"); });
    state.OnLastPage.Add([&] { heard.push_back("last"); });
    // Subscribing does not report the current index: the expected list opens with "index 1", not
    // "index 0".
    state.CurIndex.Subscribe([&](int i) { heard.push_back("index " + std::to_string(i)); });

    EXPECT_FALSE(state.Prev()) << "nothing before the first page";
    EXPECT_TRUE(state.Next());
    EXPECT_TRUE(state.Next());
    EXPECT_EQ(state.CurIndex.Value, 2);
    EXPECT_FALSE(state.CanNext.Value);
    EXPECT_TRUE(state.CanPrev.Value);
    EXPECT_FALSE(state.Next()) << "a third Next changes nothing";
    EXPECT_TRUE(state.Prev());
    EXPECT_EQ(state.CurIndex.Value, 1);
    EXPECT_EQ(state.Progress.Value, 2) << "going back never lowers the progress";
    EXPECT_TRUE(state.Prev());
    // For each move the index changes first, then OnChanged gives the direction, then the end
    // signal follows if an end was reached. The refused Prev and Next leave no entry at all.
    EXPECT_EQ(heard, (std::vector<std::string>{"index 1", "changed 1", "index 2", "changed 1",
                                               "last", "index 1", "changed -1", "index 0",
                                               "changed -1", "first"}));
    EXPECT_TRUE(state.CanNext.Value);
    EXPECT_FALSE(state.CanPrev.Value);
}

}  // namespace
