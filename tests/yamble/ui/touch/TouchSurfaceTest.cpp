// Touch surfaces and the rects that listen to them.
#include <gtest/gtest.h>

#include "TouchScene.h"
#include "engine/input/PointerEvents.h"
#include "yamble/ui/touch/YRTTouchListenerBase.h"
#include "yamble/ui/touch/YTouchSurface.h"

namespace {

using Engine::Vec2;
using Testing::D;
using Testing::M;
using Testing::Step;
using Testing::U;
using Touch = Yamble::UI::YTouchSurface::Touch;
using Yamble::UI::YRTTouchListenerBase;
using Yamble::UI::YTouchSurface;

// A button on the surface: it takes presses, so a drag starting on it reaches the surface
// (the nearest drag handler) without a press on the surface.
class PressTaker : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
  public:
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData&) override {}
};

constexpr Vec2 kSurface{500, 300};  // spans 200..800 x 100..500
constexpr Vec2 kButton{700, 300};   // spans 650..750 x 250..350, on the surface

// Fixture with one surface and one button on it. The three surface events are written to the
// record in the order they arrive, so a test checks a whole gesture as one string.
class SurfaceScene : public Testing::TouchScene {
  public:
    SurfaceScene() : surfaceObject(Box("Surface", kSurface, {600, 400})) {
        surface = &surfaceObject.AddComponent<YTouchSurface>();
        Engine::SceneObject& button = surfaceObject.CreateChild("Button");
        // The offset is taken from the surface's centre: 700 - 500 puts the button 200 to the
        // right. Being a child of the surface is what lets a drag that the button doesn't handle
        // climb to the surface.
        button.rect.anchoredPosition = kButton - kSurface;
        button.AddComponent<Engine::Image>();
        button.AddComponent<PressTaker>();
        surface->OnStartTouch.Add([this](const Touch& t) { Note("start", t); });
        surface->OnMovingTouch.Add([this](const Touch& t) { Note("moving", t); });
        surface->OnEndTouch.Add([this](const Touch& t) { Note("end", t); });
    }

    // Writes the event and its pointer id, such as "start#-1" for a step that gives no id, and
    // keeps a copy of the touch, since a test looks at the positions after the gesture is over.
    void Note(const char* what, const Touch& t) {
        heard.push_back(what + std::string("#") + std::to_string(t.PointerData.pointerId));
        touches.push_back(t);
    }

    Engine::SceneObject& surfaceObject;
    YTouchSurface* surface = nullptr;
    // Grows together with the surface's entries in heard, so index i means the same event in both.
    // ListenerScene breaks that match, because it adds its own entries to heard and clears it.
    std::vector<Touch> touches;
};

// ---------------------------------------------------------------------------------------
// Which pointers the surface reports.

struct FilterCase {
    const char* name;
    std::vector<Step> steps;  // offsets are screen points here
    const char* expected;
};

class SurfaceFilterTest : public SurfaceScene, public testing::WithParamInterface<FilterCase> {};

TEST_P(SurfaceFilterTest, ReportsOnlyPointersThatPressedOnIt) {
    for (const Step& s : GetParam().steps) Send(s.kind, s.offset, s.pointerId);
    EXPECT_EQ(Heard(), GetParam().expected);
}

constexpr Vec2 kOpen{400, 300};  // a free spot of the surface

// DragThatPressedOnAButton drags from 700 to 660, and the surface must stay silent although the
// drag reaches it, because it saw no press. With two fingers that rule holds per pointer: 0 is
// reported while 1 is ignored. AFinishedDragIsForgotten uses pointer 0 again, so an id still
// remembered after the release would show up as extra "moving" entries from the second drag.
INSTANTIATE_TEST_SUITE_P(
    TouchSurface, SurfaceFilterTest,
    testing::Values(FilterCase{"Tap", {D(kOpen), U(kOpen)}, "start#-1 end#-1"},
                    // The move past the threshold brings both begin drag and drag.
                    FilterCase{"Drag",
                               {D(kOpen), M(kOpen + Vec2{30, 0}), M(kOpen + Vec2{60, 0}),
                                U(kOpen + Vec2{60, 0})},
                               "start#-1 moving#-1 moving#-1 moving#-1 end#-1"},
                    FilterCase{"DragThatPressedOnAButton",
                               {D(kButton), M(kButton + Vec2{-40, 0}), U(kButton + Vec2{-40, 0})},
                               ""},
                    FilterCase{"TwoFingersOneOnAButton",
                               {D(kOpen, 0), D(kButton, 1), M(kOpen + Vec2{30, 0}, 0),
                                M(kButton + Vec2{-40, 0}, 1), U(kOpen + Vec2{30, 0}, 0),
                                U(kButton + Vec2{-40, 0}, 1)},
                               "start#0 moving#0 moving#0 end#0"},
                    FilterCase{
                        "AFinishedDragIsForgotten",
                        {D(kOpen, 0), M(kOpen + Vec2{30, 0}, 0), U(kOpen + Vec2{30, 0}, 0),
                         D(kButton, 0), M(kButton + Vec2{-40, 0}, 0), U(kButton + Vec2{-40, 0}, 0)},
                        "start#0 moving#0 moving#0 end#0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The move of 25 points passes the drag threshold and gives two moving touches at the same place,
// which is why (400, 275) is listed twice. The release comes 5 points further on with no move
// before it, so the end touch must take its position from the release itself.
TEST_F(SurfaceScene, TouchesCarryTheirEvent) {
    Down(kOpen, 3);
    Move(kOpen + Vec2{0, -25}, 3);
    Up(kOpen + Vec2{0, -30}, 3);
    // An assert and not an expect: the loop below indexes four positions by the number of touches,
    // and touches[2] is read after it.
    ASSERT_EQ(Heard(), "start#3 moving#3 moving#3 end#3");
    const Vec2 positions[] = {{400, 300}, {400, 275}, {400, 275}, {400, 270}};
    for (std::size_t i = 0; i < touches.size(); ++i) {
        EXPECT_EQ(touches[i].ScreenPos, positions[i]) << i;
        EXPECT_EQ(touches[i].PointerData.position, positions[i]) << i;
        EXPECT_EQ(touches[i].PointerData.pressPosition, kOpen) << i;
    }
    // Index 2 is the drag that follows the begin drag at index 1. Its delta is the whole step from
    // (400, 300) to (400, 275).
    EXPECT_EQ(touches[2].PointerData.delta, (Vec2{0, -25}));
}

// ---------------------------------------------------------------------------------------
// A rect listening to the surface.

constexpr Vec2 kListener{300, 300};  // spans 250..350, not a raycast target

// Adds a rect that lies over the surface in screen space but is its sibling under root, not its
// child. A press at (300, 300) therefore lands on the surface, and the listener learns of it
// through the surface's events.
class ListenerScene : public SurfaceScene {
  public:
    ListenerScene() : listenerObject(root.CreateChild("Listener")) {
        // With both anchors at zero the position counts from the root's corner, so kListener can
        // serve as a screen point as well.
        listenerObject.rect.anchorMin = listenerObject.rect.anchorMax = {0, 0};
        listenerObject.rect.anchoredPosition = kListener;
        listener = &listenerObject.AddComponent<YRTTouchListenerBase>();
        // The L prefix keeps these entries apart from the surface's own "start#-1" and "end#-1",
        // which go into the same record.
        listener->OnStartTouch.Add([this](const Touch&) { heard.push_back("Lstart"); });
        listener->OnEndTouch.Add([this](const Touch&) { heard.push_back("Lend"); });
        listener->OnEndTouchInside.Add([this](const Touch&) { heard.push_back("Linside"); });
        listener->OnEndTouchOutside.Add([this](const Touch&) { heard.push_back("Loutside"); });
        heard.clear();
    }

    // Only the listener's own events.
    std::string ListenerHeard() const {
        // Drops the prefix and joins with spaces: "start#-1", "Lstart", "end#-1", "Lend",
        // "Linside" becomes "start end inside".
        std::string out;
        for (const auto& l : heard)
            if (l[0] == 'L') out += (out.empty() ? "" : " ") + l.substr(1);
        return out;
    }

    Engine::SceneObject& listenerObject;
    YRTTouchListenerBase* listener = nullptr;
};

// activeAtStart is applied before the press and activeAtEnd between the press and the release. The
// start and end values are screen points.
struct ListenCase {
    const char* name;
    bool activeAtStart, activeAtEnd;
    Vec2 start, end;
    const char* expected;
};

class ListenerTest : public ListenerScene, public testing::WithParamInterface<ListenCase> {};

TEST_P(ListenerTest, ReportsTouchesThatStartInsideWhileActive) {
    const ListenCase& c = GetParam();
    // Set up while the object is still active, so the inactive cases test a listener that is
    // already connected to the surface.
    listener->InitTouchListener(surface, nullptr);
    listenerObject.SetActive(c.activeAtStart);
    Down(c.start);
    listenerObject.SetActive(c.activeAtEnd);
    // Moves leave no trace in ListenerHeard, so skipping this one for a tap doesn't change the
    // expected text.
    if (c.end != c.start) Move(c.end);
    Up(c.end);
    EXPECT_EQ(ListenerHeard(), c.expected);
}

// The listener reaches from 250 to 350, so an end at 340 is inside and one at 380 outside. A start
// at 380 gives nothing even though the release is inside. Switching off midway drops the end as
// well as the inside or outside event, and switching on midway doesn't make up for the missed
// start.
INSTANTIATE_TEST_SUITE_P(
    TouchSurface, ListenerTest,
    testing::Values(ListenCase{"EndsInside", true, true, kListener, kListener + Vec2{40, 0},
                               "start end inside"},
                    ListenCase{"EndsOutside", true, true, kListener, kListener + Vec2{80, 0},
                               "start end outside"},
                    ListenCase{"StartsOutside", true, true, kListener + Vec2{80, 0}, kListener, ""},
                    ListenCase{"Inactive", false, false, kListener, kListener, ""},
                    ListenCase{"DeactivatedBeforeTheEnd", true, false, kListener, kListener,
                               "start"},
                    ListenCase{"ActivatedBeforeTheEnd", false, true, kListener, kListener, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The last release is inside the rect on purpose: if focus were left over from the first touch, it
// would add a second "end inside".
TEST_F(ListenerScene, FocusEndsWithEachTouch) {
    listener->InitTouchListener(surface, nullptr);
    Down(kListener);
    Up(kListener);
    Down(kListener + Vec2{80, 0});  // a later touch outside: no end from the earlier focus
    Up(kListener);
    EXPECT_EQ(ListenerHeard(), "start end inside");
}

// The surface outlives the listener and goes on raising events. After Destroy the fixture's
// listener members must not be used, so the test goes through the surface and the record alone.
TEST_F(ListenerScene, ADestroyedListenerIsNotCalled) {
    listener->InitTouchListener(surface, nullptr);
    listenerObject.Destroy();
    run.Frames(1);
    Down(kListener);
    Up(kListener);
    EXPECT_EQ(ListenerHeard(), "");
}

// A second setup on the same surface must not double the events. The record isn't cleared between
// the two halves, so the unchanged text at the end shows that the later tap added nothing. The
// other surface spans 900 to 1100, well away from that tap.
TEST_F(ListenerScene, SettingUpAgainListensOnceAndOnlyToTheNewSurface) {
    listener->InitTouchListener(surface, nullptr);
    listener->InitTouchListener(surface, nullptr);
    Down(kListener);
    Up(kListener);
    EXPECT_EQ(ListenerHeard(), "start end inside");
    Engine::SceneObject& other = Box("Other", {1000, 300}, {200, 400});
    listener->InitTouchListener(&other.AddComponent<YTouchSurface>(), nullptr);
    Down(kListener);  // on the first surface, no longer listened to
    Up(kListener);
    EXPECT_EQ(ListenerHeard(), "start end inside");
}

}  // namespace
