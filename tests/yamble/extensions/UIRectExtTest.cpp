/*
 * Exercises the UIRectExt helpers, with parts of RectExt and Vector2Ext, on real rects in a
 * headless scene. The fixture puts a panel at the world origin, and tests take child rects from
 * Box or Inset, apply an operation and compare size, position or world box with worked-out
 * numbers. Because the panel is unscaled and unrotated by default, a child's panel coordinates are
 * also its world coordinates, and the expected values depend on that. Tables of lambdas let one
 * loop check many operations from the same starting state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/RectExt.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/extensions/VectorExt.h"

using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vec2;
using Yamble::Core::RectExt;
using Yamble::Core::UIRectExt;
using Yamble::Core::Vector2Ext;

namespace {

// The axis-aligned world box of a rect, from its corners.
Rect WorldBox(const RectTransform& rt) {
    // Taking the minimum and maximum over all four corners makes the result independent of corner
    // order, and it also holds for a rotated rect.
    Vec2 c[4];
    rt.GetWorldCorners(c);
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// The tolerance of 1e-3 absorbs float rounding, and `what` names the table row in the failure
// message.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

void ExpectVec(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

// A 400 x 300 panel with its lower-left corner at the world origin; rects go inside it.
class UIRectExtTest : public testing::Test {
  protected:
    UIRectExtTest() {
        // With both anchors on one point nothing is stretched, so sizeDelta is the size itself.
        panel.rect.anchorMin = panel.rect.anchorMax = {0, 0};
        panel.rect.pivot = {0, 0};
        panel.rect.sizeDelta = {400, 300};
    }

    // A fixed-size rect whose anchored position is its lower-left corner in the panel.
    RectTransform& Box(float x, float y, float w, float h) {
        // Each call adds another child to the panel, so a test can hold several boxes at once and
        // compare them.
        RectTransform& rt = panel.CreateChild("Box").rect;
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        return rt;
    }
    // Stretched over the panel, inset by 10 on every side.
    RectTransform& Inset() {
        // With anchors at opposite corners, sizeDelta is added to the panel's size: 400 - 20 = 380
        // wide and 300 - 20 = 280 high.
        RectTransform& rt = panel.CreateChild("Inset").rect;
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {-20, -20};
        return rt;
    }

    Testing::HeadlessRun run;
    // Must stay declared after run: members are initialized in declaration order, and this one
    // reaches into run's active scene.
    SceneObject& panel = run.rt.scenes.Active().CreateRoot("Panel");
};

TEST_F(UIRectExtTest, ResizingKeepsThePivotPointFixed) {
    struct Case {
        Vec2 pivot, size;
    };
    const std::vector<Case> cases = {
        {{0, 0.5f}, {200, 100}},  // grows to the right only
        {{1, 1}, {50, 150}},
        {{0.5f, 0.5f}, {300, 300}},
        {{0.25f, 0}, {120, 40}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = Box(50, 50, 100, 100);
        rt.pivot = c.pivot;
        // Read after the pivot change, which itself moves the box: the anchored position (50, 50)
        // now places the new pivot instead of the lower-left corner.
        const Vec2 pivotBefore = rt.Position();
        const Rect before = WorldBox(rt);
        UIRectExt::SetSize(rt, c.size.x, c.size.y);
        const std::string what =
            "pivot " + std::to_string(c.pivot.x) + "," + std::to_string(c.pivot.y);
        ExpectVec(rt.Position(), pivotBefore, what);
        // The growth is shared out around the pivot by its fraction. For pivot (1, 1) and size 50
        // x 150, the box starts at (-50, -50) and grows by (-50, 50), so its corner goes to (0,
        // -100) and its upper-right corner stays at (50, 50).
        const Vec2 grow = c.size - before.Size();
        ExpectRect(
            WorldBox(rt),
            {before.x - grow.x * c.pivot.x, before.y - grow.y * c.pivot.y, c.size.x, c.size.y},
            what);
    }
}

TEST_F(UIRectExtTest, SizesAreTheRectsWidthAndHeightSoStretchedRectsResizeToo) {
    RectTransform& rt = Inset();
    rt.pivot = {0, 0};  // moves the lower-left corner onto the panel's
    EXPECT_FLOAT_EQ(UIRectExt::Width(rt), 380);
    EXPECT_FLOAT_EQ(UIRectExt::Height(rt), 280);
    // The size asked for is the resulting one, not sizeDelta. With the anchors still spanning the
    // 400 x 300 panel, 400 x 250 means a sizeDelta of (0, -50).
    UIRectExt::SetSize(rt, 400, 250);
    ExpectRect(WorldBox(rt), {0, 0, 400, 250}, "stretched");
    UIRectExt::MultiplySize(rt, 0.5f);
    ExpectVec(UIRectExt::Size(rt), {200, 125}, "halved");
    EXPECT_EQ(rt.anchorMax, (Vec2{1, 1}));  // the anchors stay

    // Both values are exact in binary and lie halfway between two hundredths, so they show that
    // ties round to the even digit: 10.125 to 10.12 and 20.375 to 20.38.
    RectTransform& odd = Box(0, 0, 10.125f, 20.375f);
    ExpectVec(UIRectExt::Size(odd, true), {10.12f, 20.38f}, "rounded");
    ExpectVec(UIRectExt::Size(odd), {10.125f, 20.375f}, "exact");
}

TEST_F(UIRectExtTest, ResizeOperationsReachTheirSizes) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> op;
        Vec2 size, pos;
    };
    RectTransform& other = Box(0, 0, 30, 40);
    // Position must survive each resize except the Rect overload without ignorePos, which also
    // moves the rect to (1, 2). SetMaxSize limits the longer side and keeps the ratio: 100 x 50
    // with limit 40 is scaled by 0.4 to 40 x 20.
    const std::vector<Case> cases = {
        {"SetWidth", [](RectTransform& rt) { UIRectExt::SetWidth(rt, 70); }, {70, 50}, {5, 6}},
        {"SetHeight", [](RectTransform& rt) { UIRectExt::SetHeight(rt, 70); }, {100, 70}, {5, 6}},
        {"AddWidth", [](RectTransform& rt) { UIRectExt::AddWidth(rt, -25); }, {75, 50}, {5, 6}},
        {"DivideSize",
         [](RectTransform& rt) { UIRectExt::DivideSize(rt, 4); },
         {25, 12.5f},
         {5, 6}},
        {"SetSize other",
         [&](RectTransform& rt) { UIRectExt::SetSize(rt, other); },
         {30, 40},
         {5, 6}},
        {"SetSize rect",
         [](RectTransform& rt) {
             UIRectExt::SetSize(rt, Rect{1, 2, 3, 4});
         },
         {3, 4},
         {1, 2}},
        {"SetSize rect ignorePos",
         [](RectTransform& rt) {
             UIRectExt::SetSize(rt, Rect{1, 2, 3, 4}, true);
         },
         {3, 4},
         {5, 6}},
        {"SetMaxSize shrinks",
         [](RectTransform& rt) { UIRectExt::SetMaxSize(rt, 40); },
         {40, 20},
         {5, 6}},
        {"SetMaxSize never enlarges",
         [](RectTransform& rt) { UIRectExt::SetMaxSize(rt, 400); },
         {100, 50},
         {5, 6}},
        {"SetMaxSize at the limit",
         [](RectTransform& rt) { UIRectExt::SetMaxSize(rt, 100); },
         {100, 50},
         {5, 6}},
    };
    for (const Case& c : cases) {
        // A new box for each row keeps one operation's result out of the next.
        RectTransform& rt = Box(5, 6, 100, 50);
        c.op(rt);
        ExpectVec(UIRectExt::Size(rt), c.size, c.name);
        ExpectVec(UIRectExt::Pos(rt), c.pos, c.name);
    }
    // Here the height is the longer side, so the factor is 150 / 300 = 0.5 and the width halves
    // too.
    RectTransform& tall = Box(0, 0, 100, 300);
    UIRectExt::SetMaxSize(tall, 150);
    ExpectVec(UIRectExt::Size(tall), {50, 150}, "tall");
}

TEST_F(UIRectExtTest, ScaleWritesSetZToZero) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> op;
        Vec2 scale;
    };
    const float pair[] = {3, 4};
    const std::vector<Case> cases = {
        {"SetScale(x, y)", [](RectTransform& rt) { UIRectExt::SetScale(rt, 2, 2); }, {2, 2}},
        {"SetScale(s)", [](RectTransform& rt) { UIRectExt::SetScale(rt, 0.5f); }, {0.5f, 0.5f}},
        {"SetScale(array)", [&](RectTransform& rt) { UIRectExt::SetScale(rt, pair); }, {3, 4}},
        {"SetScaleX", [](RectTransform& rt) { UIRectExt::SetScaleX(rt, 5); }, {5, 1.5f}},
        {"SetScaleY", [](RectTransform& rt) { UIRectExt::SetScaleY(rt, 5); }, {1.5f, 5}},
        {"SetDefaultScale", [](RectTransform& rt) { UIRectExt::SetDefaultScale(rt); }, {1, 1}},
        {"Normalize", [](RectTransform& rt) { UIRectExt::Normalize(rt); }, {1, 1}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = Box(0, 0, 10, 10);
        // Starting from 1.5 on all axes exposes what a setter leaves alone: SetScaleX must keep y
        // at 1.5, while z must drop to 0.
        rt.localScale = {1.5f, 1.5f, 1.5f};
        c.op(rt);
        ExpectVec(UIRectExt::Scale(rt), c.scale, c.name);
        EXPECT_EQ(rt.localScale.z, 0) << c.name;
    }
}

TEST_F(UIRectExtTest, RotationReadsFallInTheHalfOpenTurnAroundZero) {
    struct Case {
        float stored, read;
    };
    // Reads lie above -180 and up to 180 inclusive, so -180 reads as 180. Other angles shift by
    // whole turns: 190 - 360 = -170 and 540 - 360 = 180.
    const std::vector<Case> cases = {
        {180, 180}, {190, -170}, {-180, 180}, {540, 180}, {-190, 170},
        {360, 0},   {30, 30},    {-30, -30},  {-720, 0},  {181, -179},
    };
    RectTransform& rt = Box(0, 0, 10, 10);
    for (const Case& c : cases) {
        rt.localEulerAngles.z = c.stored;
        EXPECT_FLOAT_EQ(UIRectExt::Rotation(rt), c.read) << c.stored;
    }
}

TEST_F(UIRectExtTest, RotationWritesClearTheTilt) {
    RectTransform& rt = Box(0, 0, 10, 10);
    const float angle[] = {45};
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"SetRotation", [&] { UIRectExt::SetRotation(rt, 30); }},
        {"AddRotation", [&] { UIRectExt::AddRotation(rt, 10); }},
        {"SetRotation(array)", [&] { UIRectExt::SetRotation(rt, angle); }},
        {"RandomizeRotation", [&] { UIRectExt::RandomizeRotation(rt, -5, 5); }},
        {"Normalize", [&] { UIRectExt::Normalize(rt); }},
    };
    for (const auto& [name, write] : writes) {
        // The tilt is restored before each write, otherwise the first one would clear x and y and
        // the later rows would prove nothing.
        rt.localEulerAngles = {20, 10, 350};
        write();
        EXPECT_EQ(rt.localEulerAngles.x, 0) << name;
        EXPECT_EQ(rt.localEulerAngles.y, 0) << name;
    }
    UIRectExt::SetRotation(rt, 30);
    EXPECT_FLOAT_EQ(rt.localEulerAngles.z, 30);
    UIRectExt::AddRotation(rt, -60);
    // Compared through Rotation, which gives -30 whether z is stored as -30 or 330.
    EXPECT_FLOAT_EQ(UIRectExt::Rotation(rt), -30);
    for (int i = 0; i < 20; ++i) {
        UIRectExt::RandomizeRotation(rt, -5, 5);
        // Checks the stored angle directly, so a draw below zero has to stay negative and not wrap
        // to something like 355.
        EXPECT_TRUE(rt.localEulerAngles.z >= -5 && rt.localEulerAngles.z <= 5)
            << rt.localEulerAngles.z;
    }
}

TEST_F(UIRectExtTest, EulerRotationSetsTheWorldAngle) {
    panel.rect.localEulerAngles.z = 30;
    RectTransform& rt = Box(0, 0, 10, 10);
    // The overload with three angles sets the world rotation. Under a panel turned by 30, a world
    // angle of 90 leaves a local angle of 90 - 30 = 60.
    UIRectExt::SetRotation(rt, 0, 0, 90);
    EXPECT_FLOAT_EQ(rt.WorldRotation(), 90);
    EXPECT_FLOAT_EQ(rt.localEulerAngles.z, 60);
}

TEST_F(UIRectExtTest, EdgeOffsetsInsetAStretchedRect) {
    RectTransform& rt = Inset();
    rt.pivot = {0.3f, 0.8f};  // the offsets must not depend on the pivot
    // Each setter moves its own edge and leaves the others in place, so the four add up: width 400
    // - 10 - 30 = 360 and height 300 - 20 - 40 = 240.
    UIRectExt::SetLeft(rt, 10);
    UIRectExt::SetBottom(rt, 20);
    UIRectExt::SetRight(rt, 30);
    UIRectExt::SetTop(rt, 40);
    ExpectRect(WorldBox(rt), {10, 20, 360, 240}, "inset");

    UIRectExt::Stretch(rt);
    ExpectRect(WorldBox(rt), {0, 0, 400, 300}, "stretched");
    EXPECT_EQ(rt.pivot, (Vec2{0.5f, 0.5f}));
}

TEST_F(UIRectExtTest, CopyTakesSizeScaleAndPosition) {
    RectTransform& source = Box(12, 34, 60, 70);
    source.localScale = {2, 3, 1};
    RectTransform& rt = Box(0, 0, 10, 10);
    UIRectExt::Copy(rt, source);
    ExpectVec(UIRectExt::Size(rt), {60, 70}, "size");
    // The source's z scale of 1 isn't carried over; the copy ends with z at 0, as with the scale
    // setters.
    EXPECT_EQ(rt.localScale, (Engine::Vec3{2, 3, 0}));
    ExpectVec(UIRectExt::Pos(rt), {12, 34}, "pos");
}

TEST_F(UIRectExtTest, WorldRectanglesIntersectOnlyWhenTheyOverlap) {
    RectTransform& scaled = Box(100, 100, 50, 25);
    scaled.pivot = {0.5f, 0.5f};
    scaled.localScale = {2, 2, 1};
    // The pivot sits at (100, 100); the scaled box reaches 50 and 25 from it.
    ExpectRect(UIRectExt::RectWorldPos(scaled), {50, 75, 100, 50}, "world rect");

    struct Case {
        const char* name;
        Rect other;
        bool expected;
    };
    // The scaled box spans 50 to 150 in x and 75 to 125 in y. Rects that only touch along an edge
    // or at a corner don't count as intersecting.
    const std::vector<Case> cases = {
        {"overlapping", {140, 110, 20, 20}, true},
        {"inside", {90, 90, 10, 10}, true},
        {"sharing the right edge", {150, 80, 20, 20}, false},
        {"sharing the top edge", {60, 125, 20, 20}, false},
        {"sharing a corner", {150, 125, 5, 5}, false},
        {"apart", {300, 200, 10, 10}, false},
    };
    for (const Case& c : cases) {
        // Box leaves the lower-left pivot and the scale alone, so this rect's world rectangle
        // equals c.other and the plain Rect check below must agree.
        RectTransform& other = Box(c.other.x, c.other.y, c.other.width, c.other.height);
        EXPECT_EQ(UIRectExt::Intersects(scaled, other), c.expected) << c.name;
        EXPECT_EQ(UIRectExt::Intersects(other, scaled), c.expected) << c.name << " (swapped)";
        EXPECT_EQ(RectExt::Intersects(UIRectExt::RectWorldPos(scaled), c.other), c.expected)
            << c.name;
    }
}

TEST_F(UIRectExtTest, ScreenPointsMapIntoTheRect) {
    RectTransform& rt = Box(100, 100, 40, 20);
    rt.localScale = {2, 2, 1};  // world box 100..180 x 100..140
    EXPECT_TRUE(UIRectExt::IsPointInRect(rt, {150, 120}, nullptr));
    EXPECT_TRUE(UIRectExt::IsPointInRect(rt, {180, 140}, nullptr));  // the edge is inside
    EXPECT_FALSE(UIRectExt::IsPointInRect(rt, {181, 120}, nullptr));
    // The offset from the pivot is divided by the scale: (20, 10) / 2 = (10, 5). With a null
    // camera the screen and world versions give the same answer.
    ExpectVec(Vector2Ext::ScreenToLocalPos({120, 110}, rt, nullptr), {10, 5}, "local");
    ExpectVec(Vector2Ext::WorldToLocalPos({120, 110}, rt, nullptr), {10, 5}, "local from world");

    // A zero scale can't be inverted, so even the point right on the pivot must be reported as
    // outside.
    rt.localScale = {0, 0, 0};
    EXPECT_FALSE(
        UIRectExt::IsPointInRect(rt, {100, 100}, nullptr));  // a collapsed rect has no inside

    RectTransform& near = Box(103, 104, 1, 1);
    rt.localScale = {1, 1, 1};
    // The two rects lie 3 apart in x and 4 in y, which gives a distance of 5.
    EXPECT_FLOAT_EQ(UIRectExt::Distance(rt, near), 5);
}

TEST_F(UIRectExtTest, VisibilityCountsCornersOnTheScreen) {
    const Vec2 screen = run.rt.ScreenSize();
    struct Case {
        const char* name;
        Rect box;
        int corners;
    };
    // Corners on the left and bottom sides of a box can stay visible while the others leave: over
    // the right edge two remain, and at (-10, -10) only the upper-right corner, (40, 40), does.
    const std::vector<Case> cases = {
        {"on screen", {10, 10, 50, 50}, 4},
        {"over the right edge", {screen.x - 10, 10, 50, 50}, 2},
        {"over a corner", {-10, -10, 50, 50}, 1},
        {"top edge on the last row", {10, screen.y - 50, 50, 50}, 2},  // the top row is off
        {"off screen", {-100, -100, 50, 50}, 0},
    };
    panel.rect.sizeDelta = screen;
    for (const Case& c : cases) {
        RectTransform& rt = Box(c.box.x, c.box.y, c.box.width, c.box.height);
        EXPECT_EQ(UIRectExt::CountCornersVisibleFrom(rt, nullptr), c.corners) << c.name;
        EXPECT_EQ(UIRectExt::IsFullyVisibleFrom(rt, nullptr), c.corners == 4) << c.name;
        // One visible corner is enough here, while full visibility needs all four.
        EXPECT_EQ(UIRectExt::IsVisibleFrom(rt, nullptr), c.corners >= 1) << c.name;
    }
}

TEST_F(UIRectExtTest, PositionSettersWriteTheAnchoredPosition) {
    RectTransform& rt = Box(1, 2, 10, 10);
    const std::vector<float> list = {7, 8};
    UIRectExt::SetPos(rt, list);
    ExpectVec(UIRectExt::Pos(rt), {7, 8}, "list");
    // The setters return the rect, so calls nest and the inner one runs first. From (7, 8) the
    // steps give (8, 9), (10, 9), (11, 9) and finally (11, 0).
    UIRectExt::AddPosX(UIRectExt::AddPos(rt, {1, 1}), 2);
    UIRectExt::AddPosY(UIRectExt::SetX(rt, UIRectExt::X(rt) + 1), -9);
    ExpectVec(UIRectExt::Pos(rt), {11, 0}, "chained");
    UIRectExt::SetY(rt, 4);
    EXPECT_FLOAT_EQ(UIRectExt::Y(rt), 4);
}
