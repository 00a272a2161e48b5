/*
 * Derives positions, rects and matrices on demand from the stored anchors, offset, size and pivot.
 * Nothing is cached here, so a change to a parent shows in its children at the next query, and
 * world queries walk up the parent chain. The setters run the same arithmetic backwards and store
 * only an anchored position or a size delta.
 */
#include "engine/scene/RectTransform.h"

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RectTransform* RectTransform::Parent() const {
    SceneObject* p = m_owner.Parent();
    return p ? &p->rect : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = Parent()) return p->GetRect();
    // A root needs a screen size even when no runtime exists, so a fixed one stands in.
    Vec2 screen = Runtime::Exists() ? Runtime::Current().ScreenSize() : Vec2{1136, 640};
    return {0, 0, screen.x, screen.y};
}

Rect RectTransform::GetRect() const {
    Vec2 size = sizeDelta;
    // Equal anchors add nothing, so the parent is not asked. When stretched, a parent 800 wide
    // with anchors 0 to 1 and a delta of -20 gives 780.
    if (anchorMin != anchorMax) size += Vec2::Scale(ParentRect().Size(), anchorMax - anchorMin);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point the anchored position is measured from, in the parent's local space.
static Vec2 AnchorReference(const RectTransform& rt) {
    Rect pr = rt.ParentRect();
    Vec2 lo = pr.Min() + Vec2::Scale(pr.Size(), rt.anchorMin);
    Vec2 hi = pr.Min() + Vec2::Scale(pr.Size(), rt.anchorMax);
    // For a parent spanning -400 to 400 with anchors 0.25 and 0.75, lo is -200 and hi is 200, so a
    // pivot of 0.5 gives 0.
    return lo + Vec2::Scale(hi - lo, rt.pivot);
}

Vec2 RectTransform::LocalPosition() const {
    return AnchorReference(*this) + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    anchoredPosition = p - AnchorReference(*this);
}

Affine RectTransform::LocalMatrix() const {
    return Affine::TRS(LocalPosition(), localEulerAngles.z, {localScale.x, localScale.y});
}

Affine RectTransform::WorldMatrix() const {
    const RectTransform* p = Parent();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 RectTransform::Position() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty};
}

void RectTransform::SetPosition(Vec2 world) {
    const RectTransform* p = Parent();
    SetLocalPosition(p ? p->WorldMatrix().Inverse().Apply(world) : world);
}

float RectTransform::WorldRotation() const {
    float z = 0;
    for (const RectTransform* r = this; r; r = r->Parent()) z += r->localEulerAngles.z;
    return z;
}

Vec2 RectTransform::LossyScale() const {
    Vec2 s{1, 1};
    for (const RectTransform* r = this; r; r = r->Parent())
        s = Vec2::Scale(s, {r->localScale.x, r->localScale.y});
    return s;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Solves the size formula of GetRect for the delta: a size of 300 in a parent 800 wide with
    // anchors 0 to 1 stores -500.
    Vec2 parent = anchorMin != anchorMax ? ParentRect().Size() : Vec2{};
    if (axis == 0)
        sizeDelta.x = size - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.y * (anchorMax.y - anchorMin.y);
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    return WorldMatrix().Inverse().Apply(world);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Affine m = WorldMatrix();
    Rect r = GetRect();
    out[0] = m.Apply(r.Min());
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply(r.Max());
    out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace Engine
