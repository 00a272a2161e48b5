#pragma once
// Where an image puts its pixels inside its rect: the rect the sprite occupies and the part
// of it a fill leaves, as one convex triangle fan.
#include "engine/core/Math.h"

namespace Engine {

class Image;

constexpr int kMaxImageShapePoints = 7;  // radial: hub, two ends and up to four corners

// The whole rect, or with preserveAspect the largest centred rect of the sprite's aspect.
Rect ImageDrawRect(const Image& image, const Rect& rect);

// The filled part of `rect` as a fan around points[0]; returns the point count, 0 when
// nothing shows.
int ImageShape(const Image& image, const Rect& rect, Vec2 (&points)[kMaxImageShapePoints]);

}  // namespace Engine
