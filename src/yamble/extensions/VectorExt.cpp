/*
 * Clamps, compares, scales and blends 2D points, and carries points into a rect's local space. A
 * world point goes through the camera to the screen, then through UIRectExt back to the world, and
 * last through the parent rect. No state is kept between calls.
 */
#include "yamble/extensions/VectorExt.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "yamble/extensions/UIRectExt.h"

namespace Yamble::Core {

Engine::Vec2 Vector2Ext::LerpWithOffset(Engine::Vec2 v, Engine::Vec2 other, float t,
                                        Engine::Vec2 offset) {
    return offset + v + (other - v) * std::clamp(t, 0.0f, 1.0f);
}

bool Vector2Ext::IsZero(Engine::Vec2 v) {
    // 0.9 floors to 0 and counts as zero, while -0.1 floors to -1 and does not.
    return std::floor(v.x) == 0 && std::floor(v.y) == 0;
}

Engine::Vec2 Vector2Ext::ClampVec2(Engine::Vec2 v, Engine::Vec2 min, Engine::Vec2 max) {
    // std::clamp needs min no greater than max on each axis; otherwise its behaviour is undefined.
    return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y)};
}

bool Vector2Ext::IsEqual(Engine::Vec2 a, Engine::Vec2 b) {
    return Engine::Approximately(a.x, b.x) && Engine::Approximately(a.y, b.y);
}

Engine::Vec2 Vector2Ext::AspectRatio(Engine::Vec2 v, float maxSize) {
    const float larger = Max(v);
    // (200, 100) with maxSize 50 is scaled by 0.25 to (50, 25), keeping its proportions.
    return larger > maxSize ? v * (maxSize / larger) : v;
}

Engine::Vec2 Vector2Ext::ScreenToLocalPos(Engine::Vec2 screenPos,
                                          const Engine::RectTransform& parent,
                                          const Engine::Camera* camera) {
    return parent.WorldToLocal(UIRectExt::ScreenToWorldPos(parent, screenPos, camera));
}

Engine::Vec2 Vector2Ext::WorldToLocalPos(Engine::Vec2 worldPos, const Engine::RectTransform& parent,
                                         const Engine::Camera* camera) {
    const Engine::Vec2 screen = camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
    return ScreenToLocalPos(screen, parent, camera);
}

void TransformExt::SetPos(Engine::RectTransform& transform, Engine::Vec2 position) {
    transform.SetPosition(position);
}

}  // namespace Yamble::Core
