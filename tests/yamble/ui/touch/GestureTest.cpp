// Taps, swipes and presses from the pointer events of one object, through real frames.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "TouchScene.h"
#include "engine/input/EventTrigger.h"
#include "yamble/ui/touch/CGestureHandler.h"
#include "yamble/ui/touch/CTapHandler.h"
#include "yamble/ui/touch/SwipeEventData.h"

namespace {

using Engine::Vec2;
using Testing::D;
using Testing::M;
using Testing::Step;
using Testing::U;
using Yamble::UI::CGestureHandler;
using Yamble::UI::CTapHandler;
using Yamble::UI::SwipeAxis;
using Yamble::UI::SwipeEventData;

// Checks gesture recognition by playing scripted pointer events at one object and comparing what
// the handler's listeners record with the expected words or values. A test first enables gestures
// on the handler, then adds listeners, then sends steps, and each step runs one frame. The handler
// belongs to a component that updates it in every frame, so presses advance with frames while taps
// and swipes come from the pointer events. Swipe axis and direction are checked on bare data,
// without a scene. The later tests cover handlers that share an object, handlers destroyed early,
// handlers that outlive the object, and the small tap-only wrapper.
constexpr Vec2 kCentre{300, 300};  // the object spans 200..400 on both axes

// ---------------------------------------------------------------------------------------
// Swipe direction.

struct SwipeCase {
    Vec2 delta;
    SwipeAxis axis;
    // The sign of the movement along the chosen axis. Vertical is reversed against y, so {1, -5}
    // gives 1 and {1, 5} gives -1, and no movement gives 0.
    int direction;
};

class SwipeDataTest : public testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeDataTest, AxisAndDirectionFollowTheLargerMovement) {
    const SwipeCase& c = GetParam();
    // The position stays zero because axis and direction are expected to follow from the delta
    // alone.
    const SwipeEventData ev{c.delta, {}};
    EXPECT_EQ(ev.Axis(), c.axis);
    EXPECT_EQ(ev.Direction(), c.direction);
}

INSTANTIATE_TEST_SUITE_P(Swipe, SwipeDataTest,
                         testing::Values(SwipeCase{{3, -3}, SwipeAxis::Vertical, 1},  // a tie
                                         SwipeCase{{5, 1}, SwipeAxis::Horizontal, 1},
                                         SwipeCase{{-5, 1}, SwipeAxis::Horizontal, -1},
                                         SwipeCase{{1, -5}, SwipeAxis::Vertical, 1},  // down
                                         SwipeCase{{1, 5}, SwipeAxis::Vertical, -1},  // up
                                         SwipeCase{{0, 0}, SwipeAxis::Vertical, 0}));

// ---------------------------------------------------------------------------------------
// A piece that owns a gesture handler and drives it every frame, as owners do.

class GestureOwner : public Engine::Component {
  public:
    // Empty until the fixture fills it, because the handler needs the object and the component is
    // added without arguments.
    std::optional<CGestureHandler> gesture;
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override {
        if (gesture) gesture->UpdateHandler(dt);
    }
};

class GestureScene : public Testing::TouchScene {
  public:
    // The owner has to be on the object before its handler can be built in place. Box adds just an
    // image, so the event trigger used by later tests arrives with the handler.
    GestureScene() : object(Box("G", kCentre, {200, 200})) {
        owner = &object.AddComponent<GestureOwner>();
        owner->gesture.emplace(object);
    }

    // Valid only while the object lives, since the handler sits inside one of its components. A
    // test that destroys the object must keep a handler of its own.
    CGestureHandler& Gesture() { return *owner->gesture; }

    // Writes one word per event into the shared list, so the order across different gestures can
    // be compared as one string. Times and positions are dropped here and checked by separate
    // tests.
    void Listen(CGestureHandler& g) {
        g.OnTapListeners.Add([this](Vec2) { heard.push_back("tap"); });
        g.OnStartSwipeListeners.Add(
            [this](const SwipeEventData&) { heard.push_back("startSwipe"); });
        g.OnSwipingListeners.Add([this](const SwipeEventData&) { heard.push_back("swiping"); });
        g.OnEndSwipeListeners.Add([this](const SwipeEventData&) { heard.push_back("endSwipe"); });
        g.OnStartPressListeners.Add([this] { heard.push_back("startPress"); });
        g.OnPressingListeners.Add([this](float) { heard.push_back("pressing"); });
        g.OnEndPressListeners.Add([this](float) { heard.push_back("endPress"); });
    }

    void Play(const std::vector<Step>& steps) {
        // Offsets count from the centre, not from the step before: M({30, 0}) then M({60, 0}) puts
        // the finger at x 330 and then 360, a movement of 30 each time.
        for (const Step& s : steps) Send(s.kind, kCentre + s.offset, s.pointerId);
    }

    Engine::SceneObject& object;
    GestureOwner* owner = nullptr;
};

// ---------------------------------------------------------------------------------------
// Which gesture events a pointer sequence raises, and in which order. "(click)" is the
// engine's own click on the object, heard straight from its trigger, to show where a click
// arrived but made no tap.

struct OrderCase {
    const char* name;
    // Which of the three Set calls the test makes; a gesture left out must stay silent even though
    // its listener is added.
    bool tap, drag, press;
    std::vector<Step> steps;
    const char* expected;
};

class GestureOrderTest : public GestureScene, public testing::WithParamInterface<OrderCase> {};

TEST_P(GestureOrderTest, RaisesTheEnabledGesturesInOrder) {
    const OrderCase& c = GetParam();
    if (c.tap) Gesture().SetTappable();
    if (c.drag) Gesture().SetDraggable();
    if (c.press) Gesture().SetPressable();
    Listen(Gesture());
    // Subscribed after the gestures were enabled, so a tap is heard before the "(click)" of the
    // same release. The trigger is there even when no gesture was enabled.
    object.GetComponent<Engine::EventTrigger>()->PointerClick.Add(
        [this](const Engine::PointerEventData&) { heard.push_back("(click)"); });
    Play(c.steps);
    EXPECT_EQ(Heard(), c.expected);
}

// In ClickEndingASwipeIsNoTap the press gives "startPress" and its frame "pressing"; the move to
// 30 gives "startSwipe swiping", then "pressing"; the move to 60 gives "swiping pressing". The
// release gives "endPress", the click and "endSwipe", with no more "pressing" in that frame. The
// click comes before the swipe's end, while the swipe still counts, so it makes no tap. A move of
// 6 starts no swipe. With swipes not enabled, as in OnlyTaps, a move of 30 still ends in a tap.
INSTANTIATE_TEST_SUITE_P(
    Gesture, GestureOrderTest,
    testing::Values(
        OrderCase{
            "TapInside", true, true, true, {D(), U()}, "startPress pressing endPress tap (click)"},
        OrderCase{"ReleasedOutside",
                  true,
                  true,
                  true,
                  {D(), U({150, 0})},
                  "startPress pressing endPress"},
        OrderCase{"WobbleInsideTheThresholdStillTaps",
                  true,
                  true,
                  true,
                  {D(), M({6, 0}), U({6, 0})},
                  "startPress pressing pressing endPress tap (click)"},
        OrderCase{"ClickEndingASwipeIsNoTap",
                  true,
                  true,
                  true,
                  {D(), M({30, 0}), M({60, 0}), U({60, 0})},
                  "startPress pressing startSwipe swiping pressing swiping pressing endPress "
                  "(click) endSwipe"},
        OrderCase{"SwipeReleasedOutside",
                  true,
                  true,
                  true,
                  {D(), M({150, 0}), U({150, 0})},
                  "startPress pressing startSwipe swiping pressing endPress endSwipe"},
        OrderCase{"TapAfterASwipeCountsAgain",
                  true,
                  true,
                  false,
                  {D(), M({30, 0}), U({30, 0}), D(), U()},
                  "startSwipe swiping (click) endSwipe tap (click)"},
        OrderCase{"OnlyTaps",
                  true,
                  false,
                  false,
                  {D(), M({30, 0}), U({30, 0}), D(), U()},
                  "tap (click) tap (click)"},
        OrderCase{"OnlySwipes",
                  false,
                  true,
                  false,
                  {D(), M({30, 0}), M({40, 0}), U({40, 0})},
                  "startSwipe swiping swiping (click) endSwipe"},
        OrderCase{"OnlyPresses",
                  false,
                  false,
                  true,
                  {D(), M({30, 0}), U({30, 0})},
                  "startPress pressing pressing endPress (click)"},
        OrderCase{"NothingEnabled", false, false, false, {D(), M({30, 0}), U({30, 0})}, "(click)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GestureScene, SwipeEventsCarryTheEventsDeltaAndPosition) {
    std::vector<SwipeEventData> swipes;
    Gesture().SetDraggable();
    // One recorder serves all three lists, so the vector keeps the order in which start, swiping
    // and end were raised.
    auto note = [&](const SwipeEventData& s) { swipes.push_back(s); };
    Gesture().OnStartSwipeListeners.Add(note);
    Gesture().OnSwipingListeners.Add(note);
    Gesture().OnEndSwipeListeners.Add(note);
    Play({D(), M({20, 0}), M({40, -10}), U({40, -10})});
    // Stops the test on a wrong count, because the loop below indexes four expected entries by the
    // recorded size.
    ASSERT_EQ(swipes.size(), 4u);
    // The first move raises start and swiping with the same data, hence the repeated entry. The
    // second goes from (320, 300) to (340, 290), a delta of (20, -10), and the release does not
    // move, so the end carries zero.
    const Vec2 deltas[] = {{20, 0}, {20, 0}, {20, -10}, {0, 0}};
    const Vec2 positions[] = {{320, 300}, {320, 300}, {340, 290}, {340, 290}};
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        EXPECT_EQ(swipes[i].Delta, deltas[i]) << i;
        EXPECT_EQ(swipes[i].Pos, positions[i]) << i;
    }
    EXPECT_EQ(swipes[2].Axis(), SwipeAxis::Horizontal);
    EXPECT_EQ(swipes[2].Direction(), 1);
}

TEST_F(GestureScene, TapCarriesTheReleasePosition) {
    std::vector<Vec2> taps;
    Gesture().SetTappable().OnTapListeners.Add([&](Vec2 p) { taps.push_back(p); });
    // Press, move and release are all at different points, so (307, 304) can only come from the
    // release.
    Play({D(), M({5, 3}), U({7, 4})});
    EXPECT_EQ(taps, (std::vector<Vec2>{{307, 304}}));
}

// ---------------------------------------------------------------------------------------
// Press timing, driven by the owner's frames.

class PressTimingTest : public GestureScene, public testing::WithParamInterface<int> {};

TEST_P(PressTimingTest, EndPressReportsTheFramesHeld) {
    const int frames = GetParam();
    const float dt = run.rt.settings.fixedDelta;
    std::vector<float> pressing, ended;
    Gesture().SetPressable();
    Gesture().OnPressingListeners.Add([&](float d) { pressing.push_back(d); });
    Gesture().OnEndPressListeners.Add([&](float total) { ended.push_back(total); });
    Down(kCentre);  // this frame's update already counts
    // The press already ran one frame, so 1 case frame adds none here and 30 add 29.
    run.Frames(frames - 1);
    Up(kCentre);
    run.Frames(3);  // released: no more pressing
    // Each call passes on the frame's own delta, so exact equality holds, while the total below is
    // a sum of floats and needs a tolerance.
    EXPECT_EQ(pressing, std::vector<float>(frames, dt));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0], frames * dt, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Gesture, PressTimingTest, testing::Values(1, 2, 30));

TEST_F(GestureScene, HeldTimeRestartsAfterEachReportAndIsKeptWhileNobodyListens) {
    const float dt = run.rt.settings.fixedDelta;
    Gesture().SetPressable();
    // Holds for the given number of frames, counting the one run by the press; the release frame
    // adds no time.
    auto hold = [&](int frames) {
        Down(kCentre);
        run.Frames(frames - 1);
        Up(kCentre);
    };
    hold(3);  // nobody listens to the end: the 3 frames stay counted
    std::vector<float> ended;
    Gesture().OnEndPressListeners.Add([&](float total) { ended.push_back(total); });
    // This is the first release anyone listens to, so it reports the 3 kept frames plus these 2.
    // That report clears the count, and the next hold gives 4 rather than 9.
    hold(2);
    hold(4);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_NEAR(ended[0], 5 * dt, 1e-5f);
    EXPECT_NEAR(ended[1], 4 * dt, 1e-5f);
}

// ---------------------------------------------------------------------------------------
// The object's trigger, and lifetimes on both sides.

TEST_F(GestureScene, HandlersOnOneObjectShareItsTrigger) {
    CGestureHandler second(object);
    Gesture().SetTappable();
    // Enabled after the fixture's handler, and the expected order "first second" follows that.
    second.SetTappable();
    Gesture().OnTapListeners.Add([this](Vec2) { heard.push_back("first"); });
    second.OnTapListeners.Add([this](Vec2) { heard.push_back("second"); });
    Play({D(), U()});
    EXPECT_EQ(Heard(), "first second");
    // Counts over all components, since asking for the component by type would not reveal a
    // duplicate.
    int triggers = 0;
    for (auto& c : object.Components())
        triggers += dynamic_cast<Engine::EventTrigger*>(c.get()) != nullptr;
    EXPECT_EQ(triggers, 1);
}

TEST_F(GestureScene, AGoneHandlerIsNeverCalled) {
    auto gone = std::make_unique<CGestureHandler>(object);
    gone->SetTappable().SetDraggable().SetPressable();
    gone->OnTapListeners.Add([this](Vec2) { heard.push_back("gone"); });
    // Destroyed before any input, so its subscriptions on the object's trigger must be gone by the
    // first press.
    gone.reset();
    Gesture().SetTappable().OnTapListeners.Add([this](Vec2) { heard.push_back("tap"); });
    // The remaining handler has only taps enabled, so this hold ends in a tap despite the move of
    // 30, and the plain press below gives the second one.
    Play({D(), M({30, 0}), U({30, 0})});  // the gone handler had swipes and presses too
    Play({D(), U()});
    EXPECT_EQ(Heard(), "tap tap");
}

TEST_F(GestureScene, AHandlerOutlivesItsObject) {
    Gesture().SetPressable();
    CGestureHandler kept(object);
    kept.SetPressable().SetTappable();
    // Pressed first, so the object disappears in the middle of a hold that both handlers are
    // following.
    Down(kCentre);
    object.Destroy();
    run.Frames(1);
    // The press began but its release never reached the handler, so this update runs with a hold
    // still open and no object behind it.
    kept.UpdateHandler(0.1f);
    kept.SetTappable();  // no trigger any more: nothing to subscribe to
    Up(kCentre);
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

// ---------------------------------------------------------------------------------------
// The one-line tap.

using TapHandlerTest = Testing::TouchScene;

TEST_F(TapHandlerTest, TapHandlerCallsItsListenersWithTheReleasePosition) {
    Engine::SceneObject& target = Box("Target", kCentre);
    std::vector<std::string> calls;
    CTapHandler tap(target, [&](Vec2 p) { calls.push_back("first " + std::to_string(int(p.x))); });
    // Adds to the callback given at construction instead of replacing it: one release calls both,
    // in the order they were added.
    tap.SetOnTapListeners([&](Vec2) { calls.push_back("added"); });
    tap.SetOnTapListeners({});  // none: adds nothing
    Down(kCentre);
    Up(kCentre + Vec2{4, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 304", "added"}));
    EXPECT_TRUE(tap.OnTapListeners().HasSubscribers());
    // Taps alone never set the swipe flag, so the engine's click after a drag that ends over
    // the target is a tap too.
    Down(kCentre);
    // The target is 100 wide here and spans 250 to 350, so x 340 is still over it and the release
    // makes a click.
    Move(kCentre + Vec2{40, 0});
    Up(kCentre + Vec2{40, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 304", "added", "first 340", "added"}));
}

TEST_F(TapHandlerTest, TapHandlerWithoutListenerIgnoresTaps) {
    Engine::SceneObject& target = Box("Target", kCentre);
    // An empty callback is not subscribed, so the release has nothing to call.
    CTapHandler tap(target, {});
    Down(kCentre);
    Up(kCentre);
    EXPECT_FALSE(tap.OnTapListeners().HasSubscribers());
}

}  // namespace
