/*
 * Provides stateless float arithmetic, with colour conversion handed to ColorExt and random draws
 * to the generator that MathExtensions selects.
 */
#include "yamble/extensions/FloatExt.h"

#include <cmath>

#include "engine/core/Random.h"
#include "yamble/extensions/ColorExt.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Core {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

float FloatExt::GetNearestPointf(float candidate, const std::vector<float>& list) {
    if (list.empty()) return candidate;
    float nearest = list.front();
    // The strict comparison keeps the earlier element when two are equally far away.
    for (float v : list)
        if (std::fabs(v - candidate) < std::fabs(nearest - candidate)) nearest = v;
    return nearest;
}

Engine::Vec2 FloatExt::ToVector2(std::span<const float> a) {
    return {a.size() > 0 ? a[0] : 0.0f, a.size() > 1 ? a[1] : 0.0f};
}

Engine::Color FloatExt::ToColor(std::span<const float> a) {
    return ColorExt::SetFloats({}, a);
}

float FloatExt::Round(float f, int digits) {
    const double scale = std::pow(10.0, digits);
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return float(std::nearbyint(double(f) * scale) / scale);
}

float FloatExt::WrapAngle(float a) {
    a = std::fmod(a, 360.0f);
    // 270 becomes -90 and 180 stays, but nothing is added to negative values, so -270 stays -270.
    return a > 180 ? a - 360 : a;
}

float FloatExt::AngleBetween(float x, float y, float offset) {
    float angle = std::atan2(y, x) * kDegreesPerRadian + offset;
    if (angle < 0) angle += 360;
    // The offset can push the sum past a full turn: (-1, 0) gives 180, and an offset of 200 makes
    // 380, which comes back as 20.
    return std::fmod(angle, 360.0f);
}

float FloatExt::Random(float min, float max) {
    return MathExtensions::GetRandom().Range(min, max);
}

}  // namespace Yamble::Core
