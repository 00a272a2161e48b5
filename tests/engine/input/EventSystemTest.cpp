// Pointer dispatch through the engine's event system, on objects built in code.
#include <gtest/gtest.h>

#include <algorithm>

#include "PointerProbes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vec2;
using Testing::AllHandlers;
using Testing::PointerScene;

// Most boxes are centred here, so an offset below compares directly with half a box's size: a box
// 200 wide reaches from 200 to 400.
constexpr Vec2 kCentre{300, 300};

// ---------------------------------------------------------------------------------------
// What a press, wobble, drag and release deliver, and in which order.

struct Gesture {
    const char* name;
    // Copied into the event system before the press, so a row can show the limit moving with the
    // setting.
    float threshold;
    std::vector<Vec2> moves;  // offsets from the press point
    Vec2 release;             // offset from the press point
    // Journal entries in order of delivery, each the handler's label and the event; begin, drag
    // and end belong to dragging.
    const char* expected;
};

// GoogleTest builds a fresh fixture for each row, so scene, pointers and journal carry nothing
// over from the row before.
class GestureTest : public PointerScene, public testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, DeliversInOrder) {
    const Gesture& g = GetParam();
    run.rt.events.dragThreshold = g.threshold;
    Attach<AllHandlers>(Box(root, "A", kCentre, {200, 200}));
    Down(kCentre);
    // Offsets count from the press point and not from the move before. Going from {9, 0} to {-9,
    // 0} is a step of 18 pixels but stays 9 from the press, so it must not become a drag.
    for (Vec2 m : g.moves) Move(kCentre + m);
    Up(kCentre + g.release);
    EXPECT_EQ(journal.Joined(), g.expected);
}

// The threshold is measured along the straight line from the press: {7, 7} is about 9.9 pixels
// away and stays a tap, while {8, -8} is about 11.3 and drags, though neither axis alone reaches
// 10. A drag on the pressed object itself does not cost it the click, which comes between up and
// end. A release 150 pixels out is beyond the box's half width of 100, so there is no click; the
// last row's threshold of 500 shows the same without a drag.
INSTANTIATE_TEST_SUITE_P(
    Pointer, GestureTest,
    testing::Values(
        Gesture{"Tap", 10, {}, {}, "A:down A:up A:click"},
        Gesture{"WobbleOf9StaysATap", 10, {{9, 0}}, {9, 0}, "A:down A:up A:click"},
        Gesture{"WobbleAroundThePressNeverDrags",
                10,
                {{9, 0}, {-9, 0}, {0, 9}, {0, -9}, {6, 6}},
                {},
                "A:down A:up A:click"},
        Gesture{"DiagonalInsideThreshold", 10, {{7, 7}}, {}, "A:down A:up A:click"},
        Gesture{"ElevenPixelsDrags",
                10,
                {{11, 0}},
                {11, 0},
                "A:down A:begin A:drag A:up A:click A:end"},
        Gesture{"DiagonalBeyondThreshold",
                10,
                {{8, -8}},
                {8, -8},
                "A:down A:begin A:drag A:up A:click A:end"},
        Gesture{"ThresholdIsASetting", 20, {{15, 0}}, {15, 0}, "A:down A:up A:click"},
        Gesture{"BeyondALargerThreshold",
                20,
                {{21, 0}},
                {21, 0},
                "A:down A:begin A:drag A:up A:click A:end"},
        Gesture{"EveryMoveDrags",
                10,
                {{20, 0}, {40, 0}, {60, 0}},
                {60, 0},
                "A:down A:begin A:drag A:drag A:drag A:up A:click A:end"},
        Gesture{"ReleasedElsewhereNoClick",
                10,
                {{150, 0}},
                {150, 0},
                "A:down A:begin A:drag A:up A:end"},
        Gesture{"PressReleasedElsewhereWithoutDrag", 500, {{150, 0}}, {150, 0}, "A:down A:up"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerScene, EventsCarryPositionDeltaAndPressPosition) {
    Attach<AllHandlers>(Box(root, "A", kCentre, {200, 200}));
    // Without this hover the press would have no known earlier position to measure from. From
    // {250, 250} to the centre gives the {50, 50} expected on the down event.
    Move({250, 250});  // the mouse hovers first: its delta runs from there
    Down(kCentre);
    Move(kCentre + Vec2{30, -20});
    Up(kCentre + Vec2{40, -20});
    ASSERT_EQ(journal.Joined(), "A:down A:begin A:drag A:up A:click A:end");
    // Indexes follow the order just asserted: 0 down, 1 begin, 2 drag, 3 up, 4 click, 5 end. That
    // assertion must stop the test on failure, or the indexes below could run past the end.
    const auto& e = journal.events;
    EXPECT_EQ(e[0].position, kCentre);
    EXPECT_EQ(e[0].delta, (Vec2{50, 50}));
    EXPECT_EQ(e[2].position, (Vec2{330, 280}));
    EXPECT_EQ(e[2].delta, (Vec2{30, -20}));  // moving down the screen is negative y
    // Each delta runs from the pointer's previous position, here from 330 to 340, and not from the
    // press.
    EXPECT_EQ(e[3].delta, (Vec2{10, 0}));
    for (const PointerEventData& ev : e) {
        EXPECT_EQ(ev.pressPosition, kCentre);
        EXPECT_EQ(ev.pointerId, -1);
    }
    EXPECT_TRUE(e[2].dragging);
    // Both targets are already set in the down event: the object to drag is picked at the press,
    // before any motion shows that a drag will happen.
    EXPECT_EQ(e[0].pointerPress, root.Find("A"));
    EXPECT_EQ(e[0].pointerDrag, root.Find("A"));
}

// ---------------------------------------------------------------------------------------
// Which object takes each event when the hit itself has no handlers.

enum class Handlers { None, All, Click, Press, Drag, AllDisabled, TwoAll };

struct Routing {
    const char* name;
    // Rows give the outer object first, then the one nearer to the hit.
    Handlers grand, parent;  // Grand > Parent > Child; the child, without handlers, is hit
    Vec2 release;            // offset from the press point; the pointer moves there first
    const char* expected;
};

// Adds to the scene fixture a way to turn a row's handler choice into components, so that the
// table can stay plain data.
class RoutingTest : public PointerScene, public testing::WithParamInterface<Routing> {
  protected:
    void Give(SceneObject& o, Handlers h) {
        switch (h) {
            case Handlers::None:
                break;
            case Handlers::All:
                Attach<AllHandlers>(o);
                break;
            case Handlers::Click:
                Attach<Testing::ClickOnly>(o);
                break;
            case Handlers::Press:
                Attach<Testing::PressOnly>(o);
                break;
            case Handlers::Drag:
                Attach<Testing::DragOnly>(o);
                break;
            case Handlers::AllDisabled:
                // The component stays on the object but is switched off, so the search has to look
                // at enabled and not just at presence.
                Attach<AllHandlers>(o).enabled = false;
                break;
            case Handlers::TwoAll:
                // The suffix goes after the label the component already has, so two on P report as
                // P1 and P2 and their order shows in the journal.
                Attach<AllHandlers>(o).label += "1";
                Attach<AllHandlers>(o).label += "2";
                break;
        }
    }
};

TEST_P(RoutingTest, FindsTheNearestHandlerUpTheHierarchy) {
    const Routing& r = GetParam();
    SceneObject& grand = Box(root, "G", kCentre, {400, 400});
    SceneObject& parent = Box(grand, "P", kCentre, {300, 300});
    // Drawn last and lying inside both others, the child is what the raycast hits. It gets no
    // handlers, so anything in the journal was found by walking up from it.
    Box(parent, "C", kCentre, {200, 200});
    Give(grand, r.grand);
    Give(parent, r.parent);
    Down(kCentre);
    // Rows with a zero offset send no move at all, so they test a bare press and release.
    if (r.release != Vec2{}) Move(kCentre + r.release);
    Up(kCentre + r.release);
    EXPECT_EQ(journal.Joined(), r.expected);
}

// Press and drag targets are looked up separately, so they can be different objects. In the row
// where G drags and P was pressed, P gets its up right after G's begin and no click follows,
// although the release at {350, 300} is still over the child. When one object takes both, as in
// the gesture table, the click survives. An object that only handles clicks still counts as the
// press target, and a search stops at the nearest object with an enabled handler, so G hears
// nothing when P can take the event.
INSTANTIATE_TEST_SUITE_P(
    Pointer, RoutingTest,
    testing::Values(
        Routing{"ParentTakesEverything", Handlers::None, Handlers::All, {}, "P:down P:up P:click"},
        Routing{"ClickHandlerBecomesThePress", Handlers::None, Handlers::Click, {}, "P:click"},
        Routing{"NearestWins", Handlers::All, Handlers::All, {}, "P:down P:up P:click"},
        Routing{"DisabledHandlerIsPassedOver",
                Handlers::All,
                Handlers::AllDisabled,
                {},
                "G:down G:up G:click"},
        Routing{"DragOfAnOuterObjectCancelsThePress",
                Handlers::Drag,
                Handlers::Press,
                {50, 0},
                "P:down G:begin P:up G:drag G:end"},
        Routing{"DragHandlerWithoutPress",
                Handlers::Drag,
                Handlers::None,
                {50, 0},
                "G:begin G:drag G:end"},
        Routing{"EveryHandlerOnTheTargetHearsIt",
                Handlers::None,
                Handlers::TwoAll,
                {},
                "P1:down P2:down P1:up P2:up P1:click P2:click"},
        Routing{"NoHandlersNothingHappens", Handlers::None, Handlers::None, {50, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerScene, ClickNeedsTheReleaseOverThePressedObject) {
    Attach<AllHandlers>(Box(root, "A", {200, 300}));
    Attach<AllHandlers>(Box(root, "B", {400, 300}));
    // The pointer jumps 200 pixels with no move in between. The release alone must not start a
    // drag, so no begin or end appears.
    Down({200, 300});
    Up({400, 300});  // over B, which did not take the press
    EXPECT_EQ(journal.Joined(), "A:down A:up");
}

// ---------------------------------------------------------------------------------------
// Raycasting: what is under a point.

using O = SceneObject&;

struct RaycastCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they can
    // still use kCentre because it is a namespace constant.
    void (*change)(O root, O back, O front);
    Vec2 point;
    const char* hit;  // "" for nothing
};

class RaycastTest : public PointerScene, public testing::WithParamInterface<RaycastCase> {};

// Front is created after Back and so is drawn over it. Back covers 100 to 500 on both axes and
// Front 250 to 350, which makes {450, 300} a point on Back alone.
TEST_P(RaycastTest, FindsTheTopmostTarget) {
    const RaycastCase& c = GetParam();
    SceneObject& back = Box(root, "Back", kCentre, {400, 400});
    SceneObject& front = Box(root, "Front", kCentre, {100, 100});
    // The change comes after both boxes exist and before the only raycast, so the result must
    // reflect the current state of the objects.
    c.change(root, back, front);
    EXPECT_EQ(HitName(c.point), c.hit);
}

// Returns the new component, so a row can change a setting in the same expression.
template <class T>
T& Add(SceneObject& o) {
    return o.AddComponent<T>();
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, RaycastTest,
    testing::Values(
        RaycastCase{"LastDrawnWins", [](O, O, O) {}, kCentre, "Front"},
        RaycastCase{"BeneathAroundTheTop", [](O, O, O) {}, {450, 300}, "Back"},
        RaycastCase{"NothingThere", [](O, O, O) {}, {800, 300}, ""},
        RaycastCase{"NotARaycastTarget",
                    [](O, O, O f) { f.GetComponent<Engine::Image>()->raycastTarget = false; },
                    kCentre, "Back"},
        RaycastCase{"DisabledGraphic",
                    [](O, O, O f) { f.GetComponent<Engine::Image>()->enabled = false; }, kCentre,
                    "Back"},
        RaycastCase{"TextIsNoTargetByDefault",
                    [](O, O, O f) {
                        // With the image out of the way, the text is the only thing on Front that
                        // could take the hit. Reaching Back shows that a new Text does not.
                        f.GetComponent<Engine::Image>()->raycastTarget = false;
                        Add<Engine::Text>(f);
                    },
                    kCentre, "Back"},
        RaycastCase{"Inactive", [](O, O, O f) { f.SetActive(false); }, kCentre, "Back"},
        RaycastCase{"InactiveParentHidesChildren",
                    [](O, O b, O f) {
                        // Front itself stays active here; only its new parent is switched off.
                        // Nothing is hit, as both boxes are then hidden.
                        f.SetParent(&b);
                        b.SetActive(false);
                    },
                    kCentre, ""},
        RaycastCase{"DestroyedButNotYetGone", [](O, O, O f) { f.Destroy(); }, kCentre, "Back"},
        RaycastCase{"GroupNotBlocking",
                    [](O, O, O f) { Add<Engine::CanvasGroup>(f).blocksRaycasts = false; }, kCentre,
                    "Back"},
        RaycastCase{"GroupNotInteractable",
                    [](O, O, O f) { Add<Engine::CanvasGroup>(f).interactable = false; }, kCentre,
                    "Back"},
        RaycastCase{"DisabledGroupIgnored",
                    [](O, O, O f) {
                        auto& g = Add<Engine::CanvasGroup>(f);
                        g.blocksRaycasts = false;
                        // Disabling the group cancels its blocksRaycasts setting, so Front is hit
                        // again. The same group left enabled lets the point through to Back.
                        g.enabled = false;
                    },
                    kCentre, "Front"},
        RaycastCase{"GroupOnAncestorCoversSubtree",
                    [](O r, O, O) { Add<Engine::CanvasGroup>(r).blocksRaycasts = false; }, kCentre,
                    ""},
        RaycastCase{"ZeroScaleIsNeverHit",
                    [](O, O, O f) {
                        // Front has no area left, so it must not be hit even at its own centre.
                        f.rect.localScale = {0, 0, 1};
                    },
                    kCentre, "Back"},
        RaycastCase{"ZeroDepthScaleStillHit",
                    [](O, O, O f) {
                        // Only depth is flattened, so the box looks unchanged on screen. A full 3D
                        // transform with a zero scale has no inverse, so a hit test that relied on
                        // one would miss Front.
                        f.rect.localScale = {1, 1, 0};
                    },
                    kCentre, "Front"},
        RaycastCase{"RotatedCornerOutside",
                    [](O, O, O f) {
                        // Turned by 45 degrees, the box reaches about 70.7 along each axis but its
                        // sides cut the old corners off. The point is 45 + 45 = 90 away by summed
                        // axes, more than 70.7, so it falls on Back.
                        f.rect.localEulerAngles = {0, 0, 45};
                    },
                    {345, 345},
                    "Back"},
        RaycastCase{"RotatedTipInside",
                    [](O, O, O f) {
                        // The opposite check: 65 to the right is outside the unrotated half width
                        // of 50 but inside the turned tip at about 70.7.
                        f.rect.localEulerAngles = {0, 0, 45};
                    },
                    {365, 300},
                    "Front"},
        RaycastCase{"ScaledUp",
                    [](O, O, O f) {
                        // Doubling the width moves the right edge from 350 to 400, which takes in
                        // 390.
                        f.rect.localScale = {2, 1, 1};
                    },
                    {390, 300},
                    "Front"},
        RaycastCase{"LaterRootOnTop",
                    [](O r, O, O) {
                        SceneObject& overlay = r.GetScene()->CreateRoot("Overlay");
                        // With both anchors at zero the position counts from the parent's origin,
                        // so kCentre puts the overlay over the tested point.
                        overlay.rect.anchorMin = overlay.rect.anchorMax = {0, 0};
                        overlay.rect.anchoredPosition = kCentre;
                        Add<Engine::Image>(overlay);
                    },
                    kCentre, "Overlay"},
        RaycastCase{"SortingOrderBeatsRootOrder",
                    [](O r, O, O) {
                        // Overlay is a later root and would win, as in the row above. Raising the
                        // order of the first root's canvas lifts Front, which lies under it, back
                        // on top.
                        Add<Engine::Canvas>(r).sortingOrder = 1;
                        SceneObject& overlay = r.GetScene()->CreateRoot("Overlay");
                        overlay.rect.anchorMin = overlay.rect.anchorMax = {0, 0};
                        overlay.rect.anchoredPosition = kCentre;
                        Add<Engine::Image>(overlay);
                    },
                    kCentre, "Front"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// One frame's input at once: the motion of each pointer arrives as one move carrying the
// whole delta, before the press or release that follows it.

struct FrameInput {
    const char* name;
    std::vector<Engine::PointerInput> input;  // offsets from the box's centre
    const char* expected;
    // Compared as a whole list, so an extra drag or a split delta fails even when the deltas add
    // up to the same sum.
    std::vector<Vec2> dragDeltas;  // of each drag delivered
};

class FrameInputTest : public PointerScene, public testing::WithParamInterface<FrameInput> {};

TEST_P(FrameInputTest, CoalescesMotionAndKeepsPressesInOrder) {
    const FrameInput& f = GetParam();
    Attach<AllHandlers>(Box(root, "A", kCentre, {200, 200}));
    Move(kCentre);  // the mouse rests on the box; a finger starts without a delta anyway
    // The row is constant, so its offsets are turned into screen positions in a copy.
    std::vector<Engine::PointerInput> input = f.input;
    for (Engine::PointerInput& in : input) in.position = kCentre + in.position;
    // The whole list goes in as one call, since motion is merged only within a single Dispatch.
    run.rt.events.Dispatch(input, run.rt.scenes);
    EXPECT_EQ(journal.Joined(), f.expected);
    std::vector<Vec2> deltas;
    // Lines and events are recorded side by side, so one index names the same delivery in both.
    for (std::size_t i = 0; i < journal.lines.size(); ++i)
        if (journal.lines[i] == "A:drag") deltas.push_back(journal.events[i].delta);
    EXPECT_EQ(deltas, f.dragDeltas);
}

using K = Engine::PointerInput::Kind;

// Moves of one pointer merge up to its next press or release, and only the merged position is
// tested against the threshold. Going out to 30 and back to 3 therefore ends 3 pixels from the
// press and stays a tap. A move to 90 after the release is not part of the drag, whose delta stays
// 40. Fingers merge separately even when their moves alternate: finger 0 goes from -50 to -10 for
// {40, 0}, finger 1 from 0 to 40 downwards in the list for {0, 40}.
INSTANTIATE_TEST_SUITE_P(
    Pointer, FrameInputTest,
    testing::Values(
        FrameInput{"ABurstDragsOnceWithTheWholeDelta",
                   {{K::Down, -1, {}},
                    {K::Move, -1, {20, 0}},
                    {K::Move, -1, {40, 5}},
                    {K::Move, -1, {60, 10}}},
                   "A:down A:begin A:drag",
                   {{60, 10}}},
        FrameInput{"MotionBeforeThePressIsHover",
                   {{K::Move, -1, {-50, 0}}, {K::Move, -1, {-30, 0}}, {K::Down, -1, {-30, 0}}},
                   "A:down",
                   {}},
        FrameInput{"PressMovesAndReleaseKeepTheirOrder",
                   {{K::Down, -1, {}},
                    {K::Move, -1, {20, 0}},
                    {K::Move, -1, {40, 0}},
                    {K::Up, -1, {40, 0}},
                    {K::Move, -1, {90, 0}}},
                   "A:down A:begin A:drag A:up A:click A:end",
                   {{40, 0}}},
        FrameInput{
            "OutAndBackWithinTheFrameStaysATap",
            {{K::Down, -1, {}}, {K::Move, -1, {30, 0}}, {K::Move, -1, {3, 0}}, {K::Up, -1, {3, 0}}},
            "A:down A:up A:click",
            {}},
        FrameInput{"TwoTapsInOneFrame",
                   {{K::Down, -1, {}}, {K::Up, -1, {}}, {K::Down, -1, {}}, {K::Up, -1, {}}},
                   "A:down A:up A:click A:down A:up A:click",
                   {}},
        FrameInput{"EachFingerDragsOnce",
                   {{K::Down, 0, {-50, 0}},
                    {K::Down, 1, {50, 0}},
                    {K::Move, 0, {-30, 0}},
                    {K::Move, 1, {50, 20}},
                    {K::Move, 0, {-10, 0}},
                    {K::Move, 1, {50, 40}}},
                   "A:down A:down A:begin A:drag A:begin A:drag",
                   {{40, 0}, {0, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerScene, TheHoverDeltaOfAFrameLandsOnThePress) {
    Attach<AllHandlers>(Box(root, "A", kCentre, {200, 200}));
    Move(kCentre + Vec2{-80, 0});
    // Relative to the centre the mouse goes from -80 through -50 and -20 to 0. The merged hover
    // ends at -20, so the press reports the last 20 and not the full 80. Positions here are
    // absolute, unlike those in the table.
    const std::vector<Engine::PointerInput> input{{K::Move, -1, kCentre + Vec2{-50, 0}},
                                                  {K::Move, -1, kCentre + Vec2{-20, 0}},
                                                  {K::Down, -1, kCentre}};
    run.rt.events.Dispatch(input, run.rt.scenes);
    ASSERT_EQ(journal.Joined(), "A:down");
    EXPECT_EQ(journal.events[0].delta, (Vec2{20, 0}));  // the frame's hover came first
}

// ---------------------------------------------------------------------------------------
// Several pointers at once.

TEST_F(PointerScene, TwoFingersAreIndependent) {
    Attach<AllHandlers>(Box(root, "A", {200, 300}));
    Attach<AllHandlers>(Box(root, "B", {600, 300}));
    Down({200, 300}, 0);
    Down({600, 300}, 1);
    Move({230, 300}, 0);  // finger 0 drags A; finger 1 stays a press on B
    Up({600, 300}, 1);
    Move({240, 300}, 0);
    Up({240, 300}, 0);
    EXPECT_EQ(journal.Joined(),
              "A:down B:down A:begin A:drag B:up B:click A:drag A:up A:click A:end");
    // Entry 4 is B's up and entry 6 is A's second drag. Finger 0 moved just before each, so shared
    // state between the fingers would show up in these deltas and press positions.
    const auto& e = journal.events;
    EXPECT_EQ(e[1].pointerId, 1);
    EXPECT_EQ(e[4].pointerId, 1);
    EXPECT_EQ(e[4].delta, (Vec2{}));  // finger 0's moves are not finger 1's
    EXPECT_EQ(e[4].pressPosition, (Vec2{600, 300}));
    EXPECT_EQ(e[6].pointerId, 0);
    EXPECT_EQ(e[6].delta, (Vec2{10, 0}));
    EXPECT_EQ(e[6].pressPosition, (Vec2{200, 300}));
}

TEST_F(PointerScene, AFingerThatLiftsAndReturnsStartsFresh) {
    Attach<AllHandlers>(Box(root, "A", {200, 300}));
    Down({200, 300}, 3);
    Up({200, 300}, 3);
    Down({220, 310}, 3);
    Up({220, 310}, 3);
    ASSERT_EQ(journal.Joined(), "A:down A:up A:click A:down A:up A:click");
    // Entry 3 is the second down, 20 pixels right of where the finger lifted. Its delta is zero
    // because a lifted finger leaves no position behind, whereas the mouse keeps its own between
    // presses.
    EXPECT_EQ(journal.events[3].delta, (Vec2{}));
    EXPECT_EQ(journal.events[3].pressPosition, (Vec2{220, 310}));
}

TEST_F(PointerScene, StrayInputIsIgnored) {
    Attach<AllHandlers>(Box(root, "A", kCentre));
    Up(kCentre, 5);    // never pressed
    Move(kCentre, 6);  // never pressed
    Up(kCentre);       // the mouse, never pressed
    EXPECT_EQ(journal.Joined(), "");
    Down(kCentre);
    Down(kCentre);  // a lost release: the first press ends without a click
    // This ends the second press only. The up caused by the repeated down brings no click,
    // although the pointer was over A.
    Up(kCentre);
    EXPECT_EQ(journal.Joined(), "A:down A:up A:down A:up A:click");
}

TEST_F(PointerScene, PointersBeyondTheLimitAreDropped) {
    Attach<AllHandlers>(Box(root, "A", kCentre));
    const int limit = int(Engine::EventSystem::kMaxPointers);
    // The loop includes the limit itself, which makes one pointer too many. All go down before any
    // is lifted, so that no place becomes free for the last one.
    for (int id = 0; id <= limit; ++id) Down(kCentre, id);
    for (int id = 0; id <= limit; ++id) Up(kCentre, id);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "A:click"), limit);
}

// ---------------------------------------------------------------------------------------
// Targets that die, scenes that change, and Reset.

TEST_F(PointerScene, HandlerDestroyingItsObjectOnDown) {
    SceneObject& a = Box(root, "A", kCentre);
    Attach<AllHandlers>(a).onDown = [&](PointerEventData&) { a.Destroy(); };
    Attach<AllHandlers>(a).label = "A2";  // after the destroy it no longer hears anything
    Down(kCentre);
    // A is marked as destroyed but not yet removed at this move, while the next one comes after
    // EndFrame has removed it. Both states have to stay silent.
    Move(kCentre + Vec2{30, 0});
    run.rt.scenes.EndFrame();  // the object is gone now
    Move(kCentre + Vec2{40, 0});
    Up(kCentre + Vec2{40, 0});
    EXPECT_EQ(journal.Joined(), "A:down");
    // A new box in the same place shows that the pointer is not stuck on the dead target: the next
    // press works normally and sends nothing late to A.
    Attach<AllHandlers>(Box(root, "B", kCentre));
    Down(kCentre);
    Up(kCentre);
    EXPECT_EQ(journal.Joined(), "A:down B:down B:up B:click");
}

TEST_F(PointerScene, SceneSwitchDuringAClick) {
    SceneObject& a = Box(root, "A", kCentre, {200, 200});
    // The scene is replaced while the release is still being delivered. After it, a and root refer
    // to unloaded objects, so the test goes on to use only the run and the journal.
    Attach<AllHandlers>(a).onClick = [&](PointerEventData&) {
        run.rt.scenes.LoadSceneFromText("Next", R"({"format": 1, "objects": []})");
    };
    Down(kCentre);
    // Starts a drag, so that an end event would be due after the click.
    Move(kCentre + Vec2{30, 0});
    Up(kCentre + Vec2{30, 0});  // the click unloads A before its end drag is due
    EXPECT_EQ(run.rt.scenes.Active().Name(), "Next");
    EXPECT_EQ(journal.Joined(), "A:down A:begin A:drag A:up A:click");
}

TEST_F(PointerScene, ResetEndsPressesAndDragsWithoutClicks) {
    Attach<AllHandlers>(Box(root, "A", {200, 300}));
    Attach<AllHandlers>(Box(root, "B", {600, 300}));
    Down({200, 300}, 0);
    Move({230, 300}, 0);
    Down({600, 300}, 1);
    // Leaves only what Reset and later input deliver. The recorded events are not cleared, so
    // their indexes no longer match the lines in this test.
    journal.lines.clear();
    run.rt.events.Reset();
    EXPECT_EQ(journal.Joined(), "A:up A:end B:up");
    // Both fingers are unknown after the reset, so their late releases and moves count as stray
    // input and add nothing.
    Up({230, 300}, 0);
    Up({600, 300}, 1);
    Move({240, 300}, 0);
    EXPECT_EQ(journal.Joined(), "A:up A:end B:up");
}

TEST_F(PointerScene, UnloadedTargetsAreSkipped) {
    Attach<AllHandlers>(Box(root, "A", kCentre, {200, 200}));
    Down(kCentre);
    Move(kCentre + Vec2{30, 0});
    // A goes away with its parent in the middle of a drag. The following move and release find no
    // target, so neither a drag nor an up or end arrives.
    root.Destroy();
    run.rt.scenes.EndFrame();
    Move(kCentre + Vec2{40, 0});
    Up(kCentre + Vec2{40, 0});
    EXPECT_EQ(journal.Joined(), "A:down A:begin A:drag");
}

TEST_F(PointerScene, DeactivatedTargetHearsNothing) {
    SceneObject& a = Box(root, "A", kCentre, {200, 200});
    Attach<AllHandlers>(a);
    Down(kCentre);
    // The object still exists, but being inactive is enough to silence it: it does not even get
    // the up that would close its press.
    a.SetActive(false);
    Move(kCentre + Vec2{30, 0});
    Up(kCentre + Vec2{30, 0});
    EXPECT_EQ(journal.Joined(), "A:down");
}

}  // namespace
