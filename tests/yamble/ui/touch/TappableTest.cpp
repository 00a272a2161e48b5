// Buttons' touch: start, end inside or outside, end; and the press scale feedback.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "TouchScene.h"
#include "yamble/ui/touch/YTappable.h"

namespace {

using Engine::Vec2;
using Testing::D;
using Testing::M;
using Testing::Step;
using Testing::U;
using Yamble::UI::YTappable;

// Checks a button's touch events and its press scaling by sending scripted pointer steps, one
// frame each. The fixture records each touch event as a word, and the tests compare the words in
// order. The component starts disabled, and InitTappable must run before it reacts to presses. The
// scaling tests attach a scaler to the same component and read the button's scale after each step.
constexpr Vec2 kCentre{300, 300};  // the button spans 200..400 on both axes

class TappableScene : public Testing::TouchScene {
  public:
    TappableScene()
        : button(Box("Button", kCentre, {200, 200})), tappable(button.AddComponent<YTappable>()) {
        using E = const Engine::PointerEventData&;
        // The words also fix the order on release: inside or outside is heard first, then end.
        tappable.OnStartTap.Add([this](E) { heard.push_back("start"); });
        tappable.OnEndInside.Add([this](E) { heard.push_back("inside"); });
        tappable.OnEndOutside.Add([this](E) { heard.push_back("outside"); });
        tappable.OnEndTap.Add([this](E) { heard.push_back("end"); });
    }

    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) Send(s.kind, kCentre + s.offset, s.pointerId);
    }

    // Has to stay declared before the component reference, which is initialised from it.
    Engine::SceneObject& button;
    YTappable& tappable;
};

// ---------------------------------------------------------------------------------------
// Where a press ends.

struct TapCase {
    const char* name;
    bool init;
    // Empty leaves the flag as the set-up or the constructor left it.
    std::optional<bool> disabled;  // set after the set-up, when given
    float rotation;                // of the button, degrees
    std::vector<Step> steps;
    const char* expected;
};

class TapTest : public TappableScene, public testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, ReportsWhereThePressEnded) {
    const TapCase& c = GetParam();
    button.rect.localEulerAngles.z = c.rotation;
    // Must come before the flag is set below, because the set-up clears Disabled and would undo a
    // case that asks for true.
    if (c.init) tappable.InitTappable(nullptr);
    if (c.disabled) tappable.Disabled = *c.disabled;
    Play(c.steps);
    EXPECT_EQ(Heard(), c.expected);
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

// Only the release point decides, so leaving and coming back counts as inside. An offset of 100
// lands on x 400, the edge itself, and is inside; 150 lands on 450 and is outside. With the button
// turned 45 degrees, (90, 90) lies about 127 along a turned axis, past the half size of 100, while
// (0, 130) lies about 92 along both and is inside.
INSTANTIATE_TEST_SUITE_P(
    Tappable, TapTest,
    testing::Values(
        TapCase{"NeverInitialisedIgnoresPresses", false, {}, 0, {D(), U()}, ""},
        TapCase{"EnabledByHandWithoutInitStaysMute", false, false, 0, {D(), U()}, ""},
        TapCase{"DisabledIgnoresPresses", true, true, 0, {D(), U()}, ""},
        TapCase{"ReleasedInside", true, {}, 0, {D(), U({50, 50})}, "start inside end"},
        TapCase{"ReleasedOutside", true, {}, 0, {D(), U({150, 0})}, "start outside end"},
        TapCase{"ReleasedOnTheEdge", true, {}, 0, {D(), U({100, 0})}, "start inside end"},
        TapCase{"MovedOutAndBack", true, {}, 0, {D(), M({150, 0}), U({20, 0})}, "start inside end"},
        TapCase{"MovedOutAndReleased",
                true,
                {},
                0,
                {D(), M({20, 0}), U({20, 160})},
                "start outside end"},
        // Turned 45 degrees the square is a diamond: its old corner is outside, its tip
        // beyond the old edge is inside.
        TapCase{"RotatedCornerIsOutside", true, {}, 45, {D(), U({90, 90})}, "start outside end"},
        TapCase{"RotatedTipIsInside", true, {}, 45, {D(), U({0, 130})}, "start inside end"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TappableScene, InitTakesTheOwnRectAndEnables) {
    EXPECT_TRUE(tappable.Disabled);
    EXPECT_EQ(tappable.OwnRect(), nullptr);
    tappable.InitTappable(nullptr);
    EXPECT_FALSE(tappable.Disabled);
    // Passing null made the component use the rect of the object it sits on.
    EXPECT_EQ(tappable.OwnRect(), &button.rect);
}

// ---------------------------------------------------------------------------------------
// Scale feedback.

struct ScalerCase {
    const char* name;
    bool disabled;
    std::vector<Step> steps;
    std::vector<float> scales;  // the button's scale after each step
};

class ScalerTest : public TappableScene, public testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, ScalesWhilePressed) {
    const ScalerCase& c = GetParam();
    tappable.InitTappable(nullptr);
    tappable.Disabled = c.disabled;
    // Takes the pressed scale, then the released one. Creating it leaves the button at 1, as the
    // disabled case shows.
    YTappable::Scaler scaler(tappable, 0.9f, 1.1f);
    std::vector<float> scales;
    for (const Step& s : c.steps) {
        Send(s.kind, kCentre + s.offset);
        const Engine::Vec3 sc = button.rect.localScale;
        EXPECT_TRUE(sc.x == sc.y && sc.y == sc.z) << "not uniform";
        scales.push_back(sc.x);
    }
    // Exact comparison works because the scale is set to the given values, not computed or eased
    // towards them.
    EXPECT_EQ(scales, c.scales);
}

// Moving off the button keeps the pressed scale; the release sets 1.1, even when it happens
// outside.
INSTANTIATE_TEST_SUITE_P(
    Tappable, ScalerTest,
    testing::Values(
        ScalerCase{"PressAndRelease", false, {D(), U()}, {0.9f, 1.1f}},
        ScalerCase{"ReleasedOutside", false, {D(), M({150, 0}), U({150, 0})}, {0.9f, 0.9f, 1.1f}},
        ScalerCase{"Disabled", true, {D(), U()}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TappableScene, ScalerValuesAreReadAtEachPressAndItStopsWhenGone) {
    tappable.InitTappable(nullptr);
    auto scaler = std::make_unique<YTappable::Scaler>(tappable, 0.9f, 1.0f);
    // Changed after construction but before the press, so 0.5 must win over the 0.9 passed in.
    scaler->scaleTap = 0.5f;
    Down(kCentre);
    EXPECT_FLOAT_EQ(button.rect.localScale.x, 0.5f);
    // Removed in the middle of the hold, so the release cannot set 1.0 and the button stays at
    // 0.5. The component's own events still arrive.
    scaler.reset();
    Up(kCentre);
    EXPECT_FLOAT_EQ(button.rect.localScale.x, 0.5f);
    EXPECT_EQ(Heard(), "start inside end");
}

}  // namespace
