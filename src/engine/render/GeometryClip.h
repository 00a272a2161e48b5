#pragma once
// Cuts geometry to the neighbourhood of the target before it reaches the rasteriser: whatever
// size or scale a rect has, only the part near the target is drawn, and nothing non-finite.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

// A polygon corner during the cut. Positions are doubles: a corner a billion pixels away
// still cuts the target's edge at the right place.
struct ClipPoint {
    double x = 0, y = 0;
    Vec2 uv;
    Color color;
};

// Room for a fan of up to 12 corners: each side of the box adds at most one.
constexpr int kMaxClipPoints = 16;

// The target and one target size around it on every side. Geometry inside it goes out
// untouched, so what lies near the target draws exactly as it always did; beyond it sizes
// stay within what the rasteriser's fixed-point sums and buffers hold.
Rect ClipBox(Vec2 target);

// True when every position (and uv) is finite and inside `box`; colours need no check, a
// broken channel draws as 0.
bool InsideBox(const DrawVertex* vertices, int count, const Rect& box);
bool InsideBox(const Vec2* points, int count, const Rect& box);

// Cuts the convex polygon `points[0..count)` to `box` in place, uv and colour interpolated
// along the cut edges, winding kept. Returns the new count: 0 when nothing of it shows or a
// corner is not finite.
int ClipPolygon(ClipPoint (&points)[kMaxClipPoints], int count, const Rect& box);

inline DrawVertex ToVertex(const ClipPoint& p) {
    return {{float(p.x), float(p.y)}, p.color, p.uv};
}

}  // namespace Engine
