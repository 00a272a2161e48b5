#pragma once
// The UI rect every scene object has: anchors, anchored position, size delta, pivot, rotation
// and scale, relative to the parent's rect. World space is screen pixels, y up.
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

class RectTransform {
  public:
    explicit RectTransform(SceneObject& owner) : m_owner(owner) {}

    // Past these a file's rect is a mistake (no screen shows it): reported and skipped.
    static constexpr float kMaxSize = 100000;
    static constexpr float kMaxScale = 1000;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 localEulerAngles{};   // degrees; drawing uses z
    Vec3 localScale{1, 1, 1};  // z is ignored when drawing

    SceneObject& Object() const { return m_owner; }
    RectTransform* Parent() const;

    // The parent's rect, in the parent's local space (root objects: the screen).
    Rect ParentRect() const;
    // This rect in its own local space: the pivot is at the origin.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Position of the pivot in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;

    // The pivot in world space, and setting it so.
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float WorldRotation() const;
    Vec2 LossyScale() const;

    // Resizes along one axis the way toolkits do: anchors kept, size delta adjusted.
    void SetSizeWithCurrentAnchors(int axis, float size);
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;

  private:
    SceneObject& m_owner;
};

}  // namespace Engine
