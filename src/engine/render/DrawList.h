#pragma once
// What a piece that draws itself (particles) hands the renderer: triangles in world space.
#include "engine/core/Math.h"

namespace Engine {

struct Sprite;

enum class BlendMode { Normal = 0, Additive = 1 };

struct DrawVertex {
    Vec2 position;  // world space, y up
    Color color;
    Vec2 uv;  // 0..1 over the sprite, v up
};

class DrawList {
  public:
    virtual ~DrawList() = default;
    // `count` is a multiple of 3; a null sprite draws flat colour.
    virtual void Triangles(const Sprite* sprite, const DrawVertex* vertices, int count,
                           BlendMode blend) = 0;
};

// A component that draws itself in hierarchy order, with the alpha of its canvas groups.
class CustomDrawable {
  public:
    virtual ~CustomDrawable() = default;
    virtual void Draw(DrawList& list, float groupAlpha) const = 0;
};

}  // namespace Engine
