/*
 * Draws a random amount from a range that is clamped before its first draw.
 */
#include "yamble/generics/RangeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Generic {

namespace {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The floor keeps the tolerance above zero, so that two zeros pass the strict comparison
    // below.
    const float tolerance = std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

void RangeData::Clamp() {
    if (_hasClamped) return;
    _hasClamped = true;
    min = std::clamp(min, 0.0f, 1000.0f);
    // Uses the min just clamped: 5 to 2 becomes 5 to 5.
    max = std::clamp(max, min, 1000.0f);
}

float RangeData::GetRand() {
    return GetRand(Core::MathExtensions::GetRandom());
}

float RangeData::GetRand(Engine::Random& random) {
    Clamp();
    // A draw from an empty range leaves the generator untouched.
    if (Approximately(max, min)) return max;
    return min + (max - min) * random.Fraction();
}

}  // namespace Yamble::Generic
