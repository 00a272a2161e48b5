/*
 * Tests whether points lie inside a box and cuts convex polygons down to it. ClipPolygon applies
 * the four sides in turn, each pass reading one buffer and writing the other, with position, uv
 * and colour interpolated at new corners. Positions are worked out in double.
 */
#include "engine/render/GeometryClip.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

bool Finite(const ClipPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.uv.x) &&
           std::isfinite(p.uv.y);
}

// Comparisons are false for NaN, so a non-finite point is never inside.
bool In(Vec2 p, const Rect& box) {
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

// One side of the box: a point is kept where sign * (coordinate - edge) >= 0.
struct Side {
    // With edge 300 and sign -1, x = 290 gives 10 and is kept, while x = 310 gives -10 and is cut.
    bool y;
    double edge;
    double sign;
    double Distance(const ClipPoint& p) const { return sign * ((y ? p.y : p.x) - edge); }
};

ClipPoint Cross(const ClipPoint& a, const ClipPoint& b, double t, const Side& side) {
    ClipPoint p;
    // The cut coordinate takes the edge value itself, so rounding cannot leave the new point
    // beside the edge.
    p.x = side.y ? a.x + (b.x - a.x) * t : side.edge;
    p.y = side.y ? side.edge : a.y + (b.y - a.y) * t;
    p.uv = {float(a.uv.x + (double(b.uv.x) - a.uv.x) * t),
            float(a.uv.y + (double(b.uv.y) - a.uv.y) * t)};
    p.color = Color::Lerp(a.color, b.color, float(t));
    return p;
}

int CutBySide(const ClipPoint* in, int n, const Side& side, ClipPoint* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipPoint& a = in[i];
        const ClipPoint& b = in[(i + 1) % n];
        const double da = side.Distance(a), db = side.Distance(b);
        if (da >= 0) out[m++] = a;
        // The signs differ here, so da - db is not zero. For da = 2 and db = -6, t is 0.25, a
        // quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) out[m++] = Cross(a, b, da / (da - db), side);
    }
    return m;
}

}  // namespace

Rect ClipBox(Vec2 target) {
    // The target with a margin of its own size on each side: 100 x 50 gives x from -100 to 200 and
    // y from -50 to 100.
    return {-target.x, -target.y, 3 * target.x, 3 * target.y};
}

bool InsideBox(const DrawVertex* vertices, int count, const Rect& box) {
    for (int i = 0; i < count; ++i) {
        const DrawVertex& v = vertices[i];
        if (!In(v.position, box) || !std::isfinite(v.uv.x) || !std::isfinite(v.uv.y)) return false;
    }
    return true;
}

bool InsideBox(const Vec2* points, int count, const Rect& box) {
    for (int i = 0; i < count; ++i)
        if (!In(points[i], box)) return false;
    return true;
}

int ClipPolygon(ClipPoint (&points)[kMaxClipPoints], int count, const Rect& box) {
    // Cutting a convex polygon by one side adds at most one point, so four sides need four free
    // slots.
    if (count > kMaxClipPoints - 4) return 0;
    for (int i = 0; i < count; ++i)
        if (!Finite(points[i])) return 0;
    // The far edges are summed in double, without rounding back to float.
    const Side sides[4] = {{false, box.x, 1},
                           {false, double(box.x) + box.width, -1},
                           {true, box.y, 1},
                           {true, double(box.y) + box.height, -1}};
    ClipPoint scratch[kMaxClipPoints];
    ClipPoint* from = points;
    ClipPoint* to = scratch;
    for (const Side& side : sides) {
        count = CutBySide(from, count, side, to);
        std::swap(from, to);
    }
    // Four cuts swap the buffers back: the result is in `points`.
    return count >= 3 ? count : 0;
}

}  // namespace Engine
