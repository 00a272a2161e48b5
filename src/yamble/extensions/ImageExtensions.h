#pragma once
// The rect helpers on an image's own rect, plus sizing to the sprite and colour and alpha.
// Setters return the image so calls chain.
#include <span>

#include "engine/core/Math.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Yamble::Core {

struct ImageExtensions {
    using Image = Engine::Image;

    static Engine::Vec2 Pos(const Image& image);
    static Image& SetPos(Image& image, float x, float y);
    static Image& SetPos(Image& image, Engine::Vec2 pos);
    static Image& SetScale(Image& image, float x, float y);
    static Image& SetScale(Image& image, float s);
    static float Rotation(const Image& image);
    static Image& SetRotation(Image& image, float angle);
    static float Width(const Image& image);
    static Image& SetWidth(Image& image, float w);
    static float Height(const Image& image);
    static Image& SetHeight(Image& image, float h);

    // The sprite's own size times m.
    static Image& SetNativeSizeWithMul(Image& image, float m);
    // The sprite's own size, shrunk so that the larger side is at most maxSize.
    static Image& SetMaxSize(Image& image, float maxSize);

    // Writes r, g, b, a by index, as many as `values` holds.
    static Image& SetColor(Image& image, std::span<const float> values);
    static Image& SetColor(Image& image, Engine::Color colour);
    static float Alpha(const Image& image);
    // Clamped to [0, 1].
    static Image& SetAlpha(Image& image, float a);
    static Image& AddAlpha(Image& image, float delta);

    // Moves the image under `parent`, keeping its world position.
    static Image& SetParent(Image& image, Engine::RectTransform& parent);
    // Alpha 1, rotation 0, scale 1.
    static Image& Normalize(Image& image);
};

}  // namespace Yamble::Core
