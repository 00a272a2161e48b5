#include "engine/render/ImageShape.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"

namespace Engine {

namespace {

int Corners(const Rect& r, Vec2 (&points)[kMaxImageShapePoints]) {
    points[0] = r.Min();
    points[1] = {r.x, r.y + r.height};
    points[2] = r.Max();
    points[3] = {r.x + r.width, r.y};
    return 4;
}

// Linear fills keep the part next to the origin edge.
Rect LinearPart(const Image& image, Rect r, float amount) {
    const bool fromFar = image.fillOrigin != 0;
    if (image.fillMethod == FillMethod::Horizontal) {
        if (fromFar) r.x += r.width * (1 - amount);
        r.width *= amount;
    } else {
        if (fromFar) r.y += r.height * (1 - amount);
        r.height *= amount;
    }
    return r;
}

// The point of the rect's edge in direction `degrees` from its centre, measured as if the
// rect were square so that a quarter of the sweep always reaches the next edge midpoint.
Vec2 EdgePoint(const Rect& r, float degrees) {
    const float a = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float k = 1.0f / std::max(std::abs(cs), std::abs(sn));
    return r.Center() + Vec2{cs * k * r.width / 2, sn * k * r.height / 2};
}

int RadialWedge(const Image& image, const Rect& r, float amount,
                Vec2 (&points)[kMaxImageShapePoints]) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[((image.fillOrigin % 4) + 4) % 4];
    const float dir = image.fillClockwise ? -1.0f : 1.0f;  // y up: clockwise turns negative
    const float sweep = 360 * amount;
    int n = 0;
    points[n++] = r.Center();
    points[n++] = EdgePoint(r, start);
    for (float corner = 45; corner < sweep; corner += 90)
        points[n++] = EdgePoint(r, start + dir * corner);
    points[n++] = EdgePoint(r, start + dir * sweep);
    return n;
}

}  // namespace

Rect ImageDrawRect(const Image& image, const Rect& rect) {
    if (!image.preserveAspect || !image.sprite || image.sprite->width <= 0 ||
        image.sprite->height <= 0)
        return rect;
    const Vec2 native = image.sprite->NativeSize();
    const float scale = std::min(rect.width / native.x, rect.height / native.y);
    const Vec2 size = native * scale;
    const Vec2 min = rect.Center() - size / 2;
    return {min.x, min.y, size.x, size.y};
}

int ImageShape(const Image& image, const Rect& rect, Vec2 (&points)[kMaxImageShapePoints]) {
    if (image.type != ImageType::Filled) return Corners(rect, points);
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return 0;
    if (amount >= 1) return Corners(rect, points);
    if (image.fillMethod == FillMethod::Radial360) return RadialWedge(image, rect, amount, points);
    return Corners(LinearPart(image, rect, amount), points);
}

}  // namespace Engine
