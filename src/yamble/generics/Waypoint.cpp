/*
 * Steps a segment's Progress, holds it within 0 to 1 and places Cur to match.
 */
#include "yamble/generics/Waypoint.h"

#include <algorithm>

namespace Yamble::Generic {

bool Waypoint::Moving(float dt, bool isBackwards) {
    const float step = isBackwards ? -2.0f : 1.0f;
    const float p = Progress + step * m_speed * dt;
    const float clamped = std::clamp(p, 0.0f, 1.0f);
    Cur = Min + (Max - Min) * clamped;
    Progress = clamped;
    // Landing exactly on 1 still counts as within.
    return p > 0 && p <= 1;
}

}  // namespace Yamble::Generic
