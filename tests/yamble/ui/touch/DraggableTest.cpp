// Pieces that follow the finger: placement with the designer offset, and one focus and one
// end per hold.
#include <gtest/gtest.h>

#include "TouchScene.h"
#include "engine/ui/Canvas.h"
#include "yamble/ui/touch/YDraggable.h"

namespace {

using Engine::Vec2;
using Testing::D;
using Testing::M;
using Testing::Step;
using Testing::U;
using Yamble::UI::YDraggable;

constexpr Vec2 kStart{500, 300};  // the piece's centre on screen

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The piece sits in a container, so its anchored space is not the screen's.
class DraggableScene : public Testing::TouchScene {
  public:
    DraggableScene()
        : container(root.CreateChild("Container")), piece(container.CreateChild("Piece")) {
        container.rect.anchorMin = container.rect.anchorMax = {0, 0};
        container.rect.anchoredPosition = kStart;
        container.rect.sizeDelta = {400, 400};
        piece.AddComponent<Engine::Image>();
        draggable = &piece.AddComponent<YDraggable>();
        using E = const Engine::PointerEventData&;
        draggable->OnFocusDrag.Add([this](E) { heard.push_back("focus"); });
        draggable->OnDragging.Add([this](E) { heard.push_back("dragging"); });
        draggable->OnDragEnd.Add([this](E) { heard.push_back("end"); });
    }

    // The finger in the container's local space, which the anchored position lives in.
    Vec2 FingerInContainer(Vec2 screen) const { return container.rect.WorldToLocal(screen); }

    Engine::SceneObject& container;
    Engine::SceneObject& piece;
    YDraggable* draggable = nullptr;
};

// ---------------------------------------------------------------------------------------
// Placement: under the finger, then the offset added in the parent's anchored units.

struct OffsetCase {
    const char* name;
    Vec2 offset;
    float containerScale;
    bool canvasRoot;
};

class OffsetTest : public DraggableScene, public testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetTest, SitsAtTheFingerPlusTheOffsetAtEveryMove) {
    const OffsetCase& c = GetParam();
    container.rect.localScale = {c.containerScale, c.containerScale, 1};
    if (c.canvasRoot) root.AddComponent<Engine::Canvas>();
    draggable->offset = c.offset;
    draggable->InitDraggable();
    const std::vector<Step> steps{D(), M({30, 0}), M({60, -20}), M({100, 40}), U({100, 40})};
    for (const Step& s : steps) {
        const Vec2 finger = kStart + s.offset;
        Send(s.kind, finger);
        ExpectNear(piece.rect.LocalPosition(), FingerInContainer(finger) + c.offset, "local");
        ExpectNear(piece.rect.Position(), finger + c.offset * c.containerScale, "world");
    }
    EXPECT_EQ(Heard(), "focus dragging dragging dragging end");
}

INSTANTIATE_TEST_SUITE_P(Draggable, OffsetTest,
                         testing::Values(OffsetCase{"NoOffset", {0, 0}, 1, false},
                                         OffsetCase{"FiftyAbove", {0, 50}, 1, false},
                                         OffsetCase{"FiftyAboveInAScaledParent", {0, 50}, 2, false},
                                         OffsetCase{"LeftAndUp", {-20, 10}, 0.5f, false},
                                         OffsetCase{"UnderACanvasRoot", {0, 50}, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// One focus and one end per hold.

struct HoldCase {
    const char* name;
    bool init, disabled;
    std::vector<Step> steps;
    const char* expected;
    bool moves;  // whether the piece leaves its place
};

class HoldTest : public DraggableScene, public testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, FocusesAndEndsOncePerHold) {
    const HoldCase& c = GetParam();
    if (c.init) draggable->InitDraggable();
    draggable->Disabled = c.disabled;
    for (const Step& s : c.steps) Send(s.kind, kStart + s.offset);
    EXPECT_EQ(Heard(), c.expected);
    EXPECT_EQ(piece.rect.Position() != kStart, c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Draggable, HoldTest,
    testing::Values(
        HoldCase{"PressWithoutMoving", true, false, {D({5, 5}), U({5, 5})}, "focus end", true},
        HoldCase{"Drag",
                 true,
                 false,
                 {D(), M({30, 0}), M({60, 0}), U({60, 0})},
                 "focus dragging dragging end",
                 true},
        HoldCase{"TwoHolds",
                 true,
                 false,
                 {D(), M({30, 0}), U({30, 0}), D({30, 0}), U({30, 0})},
                 "focus dragging end focus end",
                 true},
        HoldCase{"Disabled", true, true, {D(), M({30, 0}), U({30, 0})}, "", false},
        // Without its set-up the piece has nowhere to project the finger: it stays put.
        HoldCase{
            "NotSetUp", false, false, {D(), M({30, 0}), U({30, 0})}, "focus dragging end", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraggableScene, DisablingWhileHeldKeepsTheFocusUntilAnEnabledRelease) {
    draggable->InitDraggable();
    Down(kStart);
    draggable->Disabled = true;
    Up(kStart);  // muted: still focused
    draggable->Disabled = false;
    Down(kStart);  // already focused: no second focus
    Up(kStart);
    EXPECT_EQ(Heard(), "focus end");
}

}  // namespace
