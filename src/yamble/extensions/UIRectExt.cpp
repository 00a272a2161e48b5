/*
 * Reads and writes the layout fields of a UI rect, and answers questions about where it lies in
 * the world and on screen. Most setters are thin forms that funnel into one writer per property:
 * SetPos, SetScale, SetSize or SetRotation. Edge setters work differently, through the corner
 * offsets, which are derived from anchored position, size delta and pivot rather than stored. The
 * world queries start from the rect's world corners or matrix and use the camera, if given, to
 * pass between screen and world. No state is kept here, so results follow the rect as it stands at
 * the call.
 */
#include "yamble/extensions/UIRectExt.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "yamble/extensions/FloatExt.h"
#include "yamble/extensions/RectExt.h"

namespace Yamble::Core {

namespace {

using Engine::Vec2;

// The corners relative to the anchors: lower-left from the lower anchor, upper-right from
// the upper one.
Vec2 OffsetMin(const Engine::RectTransform& rt) {
    // The anchored position locates the pivot, so the lower-left corner lies the pivot's share of
    // the size before it. On one axis, position 10, size 100 and pivot 0.5 give -40 here and 60 in
    // OffsetMax.
    return rt.anchoredPosition - Vec2::Scale(rt.sizeDelta, rt.pivot);
}

Vec2 OffsetMax(const Engine::RectTransform& rt) {
    return rt.anchoredPosition + Vec2::Scale(rt.sizeDelta, Vec2{1, 1} - rt.pivot);
}

// Moves one corner and leaves the other where it is.
void SetOffsetMin(Engine::RectTransform& rt, Vec2 value) {
    // Moving the lower corner inwards by `shift` shrinks the size by as much, and the pivot must
    // follow by its distance fraction from the upper corner. From position 10, size 100 and pivot
    // 0.5, setting -20 gives shift 20, size 80 and position 20: the upper corner is still at 60.
    const Vec2 shift = value - OffsetMin(rt);
    rt.sizeDelta -= shift;
    rt.anchoredPosition += Vec2::Scale(shift, Vec2{1, 1} - rt.pivot);
}

void SetOffsetMax(Engine::RectTransform& rt, Vec2 value) {
    // The mirror case: the size grows by the shift and the pivot moves by its own fraction.
    // Setting 80 on the same rect gives size 120 and position 20, with the lower corner still at
    // -40.
    const Vec2 shift = value - OffsetMax(rt);
    rt.sizeDelta += shift;
    rt.anchoredPosition += Vec2::Scale(shift, rt.pivot);
}

// Without a camera, world and screen coordinates are the same, matching ScreenToWorldPos.
Vec2 WorldToScreen(const Engine::Camera* camera, Vec2 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

Vec2 UIRectExt::Pos(const Rt& rt) {
    return rt.anchoredPosition;
}

UIRectExt::Rt& UIRectExt::SetPos(Rt& rt, float x, float y) {
    return SetPos(rt, Vec2{x, y});
}

UIRectExt::Rt& UIRectExt::SetPos(Rt& rt, Vec2 pos) {
    rt.anchoredPosition = pos;
    return rt;
}

// Both axes are written, so a span with one element sets y to 0 instead of leaving it.
UIRectExt::Rt& UIRectExt::SetPos(Rt& rt, std::span<const float> pos) {
    return SetPos(rt, FloatExt::ToVector2(pos));
}

float UIRectExt::X(const Rt& rt) {
    return rt.anchoredPosition.x;
}

UIRectExt::Rt& UIRectExt::SetX(Rt& rt, float x) {
    return SetPos(rt, x, rt.anchoredPosition.y);
}

float UIRectExt::Y(const Rt& rt) {
    return rt.anchoredPosition.y;
}

UIRectExt::Rt& UIRectExt::SetY(Rt& rt, float y) {
    return SetPos(rt, rt.anchoredPosition.x, y);
}

UIRectExt::Rt& UIRectExt::AddPos(Rt& rt, Vec2 offset) {
    return SetPos(rt, rt.anchoredPosition + offset);
}

UIRectExt::Rt& UIRectExt::AddPosX(Rt& rt, float x) {
    return AddPos(rt, {x, 0});
}

UIRectExt::Rt& UIRectExt::AddPosY(Rt& rt, float y) {
    return AddPos(rt, {0, y});
}

Vec2 UIRectExt::Scale(const Rt& rt) {
    return rt.localScale.xy();
}

UIRectExt::Rt& UIRectExt::SetScale(Rt& rt, float x, float y) {
    rt.localScale = {x, y, 0};
    return rt;
}

UIRectExt::Rt& UIRectExt::SetScale(Rt& rt, Vec2 scale) {
    return SetScale(rt, scale.x, scale.y);
}

UIRectExt::Rt& UIRectExt::SetScale(Rt& rt, float s) {
    return SetScale(rt, s, s);
}

UIRectExt::Rt& UIRectExt::SetScale(Rt& rt, std::span<const float> scale) {
    return SetScale(rt, FloatExt::ToVector2(scale));
}

// Goes through SetScale, so y is kept but z is still written as 0.
UIRectExt::Rt& UIRectExt::SetScaleX(Rt& rt, float x) {
    return SetScale(rt, x, rt.localScale.y);
}

UIRectExt::Rt& UIRectExt::SetScaleY(Rt& rt, float y) {
    return SetScale(rt, rt.localScale.x, y);
}

UIRectExt::Rt& UIRectExt::SetDefaultScale(Rt& rt) {
    return SetScale(rt, 1, 1);
}

// Rounding is off by default, so the resizing methods below work from the exact size and repeated
// calls do not gather rounding error.
Vec2 UIRectExt::Size(const Rt& rt, bool shouldRound) {
    const Vec2 size = rt.Size();
    if (!shouldRound) return size;
    return {FloatExt::Round(size.x, 2), FloatExt::Round(size.y, 2)};
}

float UIRectExt::Width(const Rt& rt) {
    return rt.Size().x;
}

float UIRectExt::Height(const Rt& rt) {
    return rt.Size().y;
}

// The other size setters all end here, so a change to how sizes are applied belongs in this
// overload.
UIRectExt::Rt& UIRectExt::SetSize(Rt& rt, float w, float h) {
    // The anchors and the anchored position stay, so the pivot point stays; the growth is
    // shared out on either side of it by the pivot's fractions.
    rt.SetSizeWithCurrentAnchors(0, w);
    rt.SetSizeWithCurrentAnchors(1, h);
    return rt;
}

UIRectExt::Rt& UIRectExt::SetSize(Rt& rt, Vec2 size) {
    return SetSize(rt, size.x, size.y);
}

UIRectExt::Rt& UIRectExt::SetSize(Rt& rt, const Rt& other) {
    return SetSize(rt, Size(other));
}

UIRectExt::Rt& UIRectExt::SetSize(Rt& rt, const Engine::Rect& rect, bool ignorePos) {
    // The rect's (x, y) becomes the pivot's position relative to the anchors, not a corner.
    // Resizing afterwards leaves it alone.
    if (!ignorePos) SetPos(rt, rect.x, rect.y);
    return SetSize(rt, rect.width, rect.height);
}

UIRectExt::Rt& UIRectExt::SetWidth(Rt& rt, float w) {
    return SetSize(rt, w, Height(rt));
}

UIRectExt::Rt& UIRectExt::SetHeight(Rt& rt, float h) {
    return SetSize(rt, Width(rt), h);
}

UIRectExt::Rt& UIRectExt::AddWidth(Rt& rt, float delta) {
    return SetWidth(rt, Width(rt) + delta);
}

UIRectExt::Rt& UIRectExt::MultiplySize(Rt& rt, float m) {
    return SetSize(rt, Size(rt) * m);
}

// d must not be 0.
UIRectExt::Rt& UIRectExt::DivideSize(Rt& rt, float d) {
    return SetSize(rt, Size(rt) / d);
}

UIRectExt::Rt& UIRectExt::SetMaxSize(Rt& rt, float maxSize) {
    const Vec2 size = Size(rt);
    const float larger = std::max(size.x, size.y);
    // One factor for both sides keeps the proportions: 200 by 100 with a limit of 50 is scaled by
    // 0.25 to 50 by 25. For limits of 0 or more the test also keeps a zero size away from the
    // division.
    if (larger > maxSize) SetSize(rt, size * (maxSize / larger));
    return rt;
}

// The anchored position is left as it is, so the rect itself moves: going from pivot 0.5 to 0 at
// size 100 shifts both corners up by 50 on that axis.
UIRectExt::Rt& UIRectExt::SetPivot(Rt& rt, Vec2 pivot) {
    rt.pivot = pivot;
    return rt;
}

float UIRectExt::Rotation(const Rt& rt) {
    // Stored angles may be negative or beyond a turn; read them as a toolkit reports them,
    // in [0, 360), then fold the upper half down.
    float angle = std::fmod(rt.localEulerAngles.z, 360.0f);
    // fmod keeps the sign of its input, so -190 arrives as -190, becomes 170 here and is returned
    // as such. 270 skips this step and folds to -90, while 180 itself stays.
    if (angle < 0) angle += 360;
    return angle > 180 ? angle - 360 : angle;
}

UIRectExt::Rt& UIRectExt::SetRotation(Rt& rt, float angle) {
    rt.localEulerAngles = {0, 0, angle};
    return rt;
}

UIRectExt::Rt& UIRectExt::AddRotation(Rt& rt, float delta) {
    // The sum is stored unfolded: 170 plus 20 is kept as 190, and Rotation reads it back as -170.
    return SetRotation(rt, Rotation(rt) + delta);
}

UIRectExt::Rt& UIRectExt::SetRotation(Rt& rt, std::span<const float> angle) {
    return SetRotation(rt, angle.empty() ? 0.0f : angle[0]);
}

// Replaces the current angle; the random value is not added to it.
UIRectExt::Rt& UIRectExt::RandomizeRotation(Rt& rt, float min, float max) {
    return SetRotation(rt, FloatExt::Random(min, max));
}

UIRectExt::Rt& UIRectExt::SetRotation(Rt& rt, float x, float y, float z) {
    const Rt* parent = rt.Parent();
    // Only z is converted from world to local: asking for 90 under a parent turned by 30 stores
    // 60. x and y are stored as given, and a rect without a parent keeps z unchanged.
    rt.localEulerAngles = {x, y, z - (parent ? parent->WorldRotation() : 0.0f)};
    return rt;
}

UIRectExt::Rt& UIRectExt::SetLeft(Rt& rt, float l) {
    SetOffsetMin(rt, {l, OffsetMin(rt).y});
    return rt;
}

UIRectExt::Rt& UIRectExt::SetBottom(Rt& rt, float b) {
    SetOffsetMin(rt, {OffsetMin(rt).x, b});
    return rt;
}

UIRectExt::Rt& UIRectExt::SetRight(Rt& rt, float r) {
    // The upper-right offset counts outwards, so an inward margin is negated: r = 10 puts the edge
    // 10 inside the upper anchor. SetTop does the same for y.
    SetOffsetMax(rt, {-r, OffsetMax(rt).y});
    return rt;
}

UIRectExt::Rt& UIRectExt::SetTop(Rt& rt, float t) {
    SetOffsetMax(rt, {OffsetMax(rt).x, -t});
    return rt;
}

// Size, anchors and pivot are not reset.
UIRectExt::Rt& UIRectExt::Normalize(Rt& rt) {
    SetPos(rt, 0, 0);
    SetDefaultScale(rt);
    return SetRotation(rt, 0);
}

UIRectExt::Rt& UIRectExt::Stretch(Rt& rt) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {};
    // With the anchors at the parent's corners, a zero size delta makes the rect exactly as large
    // as the parent. Local scale and rotation are not touched.
    rt.sizeDelta = {};
    return rt;
}

// Anchors, pivot and rotation stay as they are, so the two rects coincide only if those already
// agree.
UIRectExt::Rt& UIRectExt::Copy(Rt& rt, const Rt& other) {
    SetSize(rt, other);
    SetScale(rt, Scale(other));
    return SetPos(rt, Pos(other));
}

// The extents come from the unrotated size, so the result is an axis-aligned box that matches the
// outline of a rect that is not turned.
Engine::Rect UIRectExt::RectWorldPos(const Rt& rt) {
    Vec2 corners[4];
    rt.GetWorldCorners(corners);
    const Vec2 size = Size(rt);
    const Vec2 scale = rt.LossyScale();
    return {corners[0].x, corners[0].y, size.x * scale.x, size.y * scale.y};
}

bool UIRectExt::Intersects(const Rt& rt, const Rt& other) {
    return RectExt::Intersects(RectWorldPos(rt), RectWorldPos(other));
}

bool UIRectExt::IsPointInRect(const Rt& rt, Vec2 screenPos, const Engine::Camera* camera) {
    // A collapsed rect has no inside; its inverse would fold every point onto the pivot.
    if (rt.WorldMatrix().Determinant() == 0) return false;
    // The point goes from screen to world to the rect's own space, so rotation and scale are
    // accounted for and a plain Contains is enough.
    return rt.GetRect().Contains(rt.WorldToLocal(ScreenToWorldPos(rt, screenPos, camera)));
}

Vec2 UIRectExt::ScreenToWorldPos(const Rt&, Vec2 screenPos, const Engine::Camera* camera) {
    // Every rect lies in the one world plane, so the rect does not change the answer.
    return camera ? camera->ScreenToWorldPoint(screenPos) : screenPos;
}

float UIRectExt::Distance(const Rt& rt, const Rt& other) {
    return Vec2::Distance(rt.Position(), other.Position());
}

int UIRectExt::CountCornersVisibleFrom(const Rt& rt, const Engine::Camera* camera) {
    // Without a runtime there is no screen size to compare with, so no corner counts as visible.
    if (!Engine::Runtime::Exists()) return 0;
    const Vec2 screen = Engine::Runtime::Current().ScreenSize();
    Vec2 corners[4];
    rt.GetWorldCorners(corners);
    return int(std::count_if(std::begin(corners), std::end(corners), [&](Vec2 world) {
        const Vec2 p = WorldToScreen(camera, world);
        // The range is half open: on a screen 1920 wide, x = 0 is on it and x = 1920 is not.
        return p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y;
    }));
}

bool UIRectExt::IsFullyVisibleFrom(const Rt& rt, const Engine::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) == 4;
}

// Asks about corners only, not about overlapping areas.
bool UIRectExt::IsVisibleFrom(const Rt& rt, const Engine::Camera* camera) {
    return CountCornersVisibleFrom(rt, camera) >= 1;
}

}  // namespace Yamble::Core
