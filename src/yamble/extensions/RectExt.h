#pragma once
#include "engine/core/Math.h"

namespace Yamble::Core {

struct RectExt {
    // Overlap with strict comparisons: rectangles that only share an edge do not intersect.
    static bool Intersects(const Engine::Rect& r1, const Engine::Rect& r2) {
        return r1.x < r2.x + r2.width && r2.x < r1.x + r1.width && r1.y < r2.y + r2.height &&
               r2.y < r1.y + r1.height;
    }
};

}  // namespace Yamble::Core
