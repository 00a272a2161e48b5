#pragma once
// Number helpers for floats: rounding, angles, conversions and random draws.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Yamble::Core {

struct FloatExt {
    // The element nearest to candidate, the earlier one on a tie; candidate itself for an
    // empty list.
    static float GetNearestPointf(float candidate, const std::vector<float>& list);

    static Engine::Vec2 ToVector2(float v) { return {v, v}; }
    // (a[0], a[1]); a missing element reads as 0.
    static Engine::Vec2 ToVector2(std::span<const float> a);
    // r, g, b, a by index; missing channels keep the colour's defaults.
    static Engine::Color ToColor(std::span<const float> a);

    // Rounds to `digits` decimals in double precision, an exact half going to the even
    // neighbour: 0.125 -> 0.12, 0.375 -> 0.38.
    static float Round(float f, int digits);
    // a modulo 360 with the sign of a, less 360 when above 180.
    static float WrapAngle(float a);
    // The angle of (x, y) in degrees plus offset, in [0, 360).
    static float AngleBetween(float x, float y, float offset);

    static float Multiply(float v, float m) { return v * m; }
    static float Half(float v) { return v * 0.5f; }

    // The run's random float in [min, max]; in [-v, v].
    static float Random(float min, float max);
    static float Random(float v) { return Random(-v, v); }
};

}  // namespace Yamble::Core
