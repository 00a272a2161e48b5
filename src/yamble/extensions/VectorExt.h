#pragma once
// Vector helpers: plain arithmetic on copies, and points moved between screen, world and a
// rect's local space.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Yamble::Core {

struct Vector2Ext {
    static Engine::Vec3 ToVector3(Engine::Vec2 v) { return {v.x, v.y, 0}; }
    static Engine::Vec2 Create(float f) { return {f, f}; }
    static std::array<float, 2> ToFloats(Engine::Vec2 v) { return {v.x, v.y}; }
    static std::vector<float> ToListFloat(Engine::Vec2 v) { return {v.x, v.y}; }
    static float Max(Engine::Vec2 v) { return v.x > v.y ? v.x : v.y; }
    static Engine::Vec2 Mul(Engine::Vec2 v, Engine::Vec2 other) {
        return Engine::Vec2::Scale(v, other);
    }
    static Engine::Vec2 Mul(Engine::Vec2 v, float s) { return v * s; }
    static Engine::Vec2 Add(Engine::Vec2 v, Engine::Vec2 other) { return v + other; }
    static Engine::Vec2 AddX(Engine::Vec2 v, float x) { return {v.x + x, v.y}; }
    static Engine::Vec2 AddY(Engine::Vec2 v, float y) { return {v.x, v.y + y}; }
    static Engine::Vec2 SetX(Engine::Vec2 v, float x) { return {x, v.y}; }
    static Engine::Vec2 SetY(Engine::Vec2 v, float y) { return {v.x, y}; }

    // offset + v + (other - v) * t, with t clamped to [0, 1].
    static Engine::Vec2 LerpWithOffset(Engine::Vec2 v, Engine::Vec2 other, float t,
                                       Engine::Vec2 offset);
    // Both components floor to 0, so both lie in [0, 1).
    static bool IsZero(Engine::Vec2 v);
    static Engine::Vec2 ClampVec2(Engine::Vec2 v, Engine::Vec2 min, Engine::Vec2 max);
    // Both components equal within the engine's relative tolerance.
    static bool IsEqual(Engine::Vec2 a, Engine::Vec2 b);
    // v scaled down uniformly so that its larger component is maxSize, when it exceeds it.
    static Engine::Vec2 AspectRatio(Engine::Vec2 v, float maxSize);

    // The point in the parent rect's local space; a null camera maps screen to world one to
    // one.
    static Engine::Vec2 ScreenToLocalPos(Engine::Vec2 screenPos,
                                         const Engine::RectTransform& parent,
                                         const Engine::Camera* camera);
    // The world point is first projected to the screen through the camera.
    static Engine::Vec2 WorldToLocalPos(Engine::Vec2 worldPos, const Engine::RectTransform& parent,
                                        const Engine::Camera* camera);
};

struct Vector3Ext {
    static Engine::Vec2 ToVector2(Engine::Vec3 v) { return v.xy(); }
    static Engine::Vec3 SetZ(Engine::Vec3 v, float z) { return {v.x, v.y, z}; }
};

struct TransformExt {
    // The world position (x, y) of the rect's pivot.
    static void SetPos(Engine::RectTransform& transform, Engine::Vec2 position);
};

}  // namespace Yamble::Core
