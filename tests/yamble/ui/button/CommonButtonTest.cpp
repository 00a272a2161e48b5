// The common button through the real pointer dispatch: a tap plays its press tween and then
// calls back; anything that is not a tap does neither.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "yamble/tween/components/Tweener.h"
#include "yamble/ui/button/CommonButton.h"
#include "yamble/ui/touch/TouchScene.h"

namespace {

using Engine::Vec2;
using Testing::D;
using Testing::M;
using Testing::Step;
using Testing::U;
using Yamble::UI::CommonButton;

constexpr Vec2 kCentre{300, 300};

class CommonButtonTest : public Testing::TouchScene {
  public:
    CommonButtonTest() : object(Box("Button", kCentre, {200, 200})) {}

    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) Send(s.kind, kCentre + s.offset, s.pointerId);
    }
    // Updates the button as its owner would, and the largest x scale seen meanwhile.
    float Advance(float seconds) {
        float peak = object.rect.localScale.x;
        for (float t = 0; t < seconds; t += 0.01f) {
            button->Update(0.01f);
            peak = std::max(peak, object.rect.localScale.x);
        }
        return peak;
    }

    Engine::SceneObject& object;
    std::unique_ptr<CommonButton> button;
    int taps = 0;
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    int taps;
};

class CommonButtonGestureTest : public CommonButtonTest,
                                public testing::WithParamInterface<GestureCase> {};

TEST_P(CommonButtonGestureTest, OnlyATapPulsesAndCallsBack) {
    const GestureCase& c = GetParam();
    button = std::make_unique<CommonButton>(object, [this] { ++taps; });
    Play(c.steps);
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(button->IsPlaying(), c.taps > 0);
    const float peak = Advance(0.5f);
    EXPECT_NEAR(peak, c.taps > 0 ? CommonButton::kPulseScale : 1.f, 1e-4f);
    EXPECT_NEAR(object.rect.localScale.x, 1, 1e-5f);
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    CommonButton, CommonButtonGestureTest,
    testing::Values(GestureCase{"Tap", {D(), U()}, 1},
                    GestureCase{"TapWithAWobble", {D(), M({4, -3}), U({4, -3})}, 1},
                    GestureCase{"ReleasedOutside", {D(), U({300, 0})}, 0},
                    GestureCase{"DraggedOff", {D(), M({40, 0}), M({150, 0}), U({150, 0})}, 0},
                    GestureCase{"PressedElsewhere", {D({400, 0}), U({400, 0})}, 0},
                    GestureCase{"TwoTaps", {D(), U(), D(), U()}, 2}),
    [](const testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// Restarting a pulse fast-forwards it to its peak and pulses from there: the button would
// stay enlarged. A tap during the pulse still counts, and the pulse runs on.
TEST_F(CommonButtonTest, ATapDuringThePulseLetsItRunOn) {
    button = std::make_unique<CommonButton>(object, [this] { ++taps; });
    Play({D(), U()});
    Advance(0.06f);
    Play({D(), U()});
    EXPECT_NEAR(Advance(0.5f), CommonButton::kPulseScale, 1e-4f);
    EXPECT_NEAR(object.rect.localScale.x, 1, 1e-5f);
    Play({D(), U()});  // and a later tap pulses again
    EXPECT_NEAR(Advance(0.5f), CommonButton::kPulseScale, 1e-4f);
    EXPECT_NEAR(object.rect.localScale.x, 1, 1e-5f);
    EXPECT_EQ(taps, 3);
}

// The tween plays before onTap runs, so a listener sees the pulse already running.
TEST_F(CommonButtonTest, TheTweenIsPlayingWhenOnTapRuns) {
    bool playingInTap = false;
    button = std::make_unique<CommonButton>(object, [&] { playingInTap = button->IsPlaying(); });
    Play({D(), U()});
    EXPECT_TRUE(playingInTap);
}

TEST_F(CommonButtonTest, AGivenTweenReplacesThePulse) {
    button = std::make_unique<CommonButton>(
        object, nullptr,
        Yamble::Tween::Tweener::FadeOut(object, Yamble::Tween::TargetType::Image, 0.1f));
    Play({D(), U()});
    EXPECT_EQ(Advance(0.5f), 1);  // no pulse
    EXPECT_EQ(object.GetComponent<Engine::Image>()->color.a, 0);
}

TEST_F(CommonButtonTest, AButtonDestroyedByItsOwnTapStopsListening) {
    button = std::make_unique<CommonButton>(object, [this] {
        ++taps;
        button.reset();
    });
    Play({D(), U(), D(), U()});
    EXPECT_EQ(taps, 1);
}

}  // namespace
