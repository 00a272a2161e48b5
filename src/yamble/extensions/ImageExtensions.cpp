/*
 * Applies position, scale, rotation and size changes to an image's own rect through UIRectExt, and
 * writes colour straight to the image. Setters hand back the same image, so a chain keeps changing
 * one object. Alpha changes made by AddAlpha and Normalize pass through SetAlpha and share its
 * clamp, whereas SetColor stores its channels as given.
 */
#include "yamble/extensions/ImageExtensions.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/extensions/ColorExt.h"
#include "yamble/extensions/UIRectExt.h"

namespace Yamble::Core {

using Image = Engine::Image;

Engine::Vec2 ImageExtensions::Pos(const Image& image) {
    return UIRectExt::Pos(image.Rect());
}

Image& ImageExtensions::SetPos(Image& image, float x, float y) {
    UIRectExt::SetPos(image.Rect(), x, y);
    return image;
}

Image& ImageExtensions::SetPos(Image& image, Engine::Vec2 pos) {
    UIRectExt::SetPos(image.Rect(), pos);
    return image;
}

Image& ImageExtensions::SetScale(Image& image, float x, float y) {
    UIRectExt::SetScale(image.Rect(), x, y);
    return image;
}

Image& ImageExtensions::SetScale(Image& image, float s) {
    return SetScale(image, s, s);
}

float ImageExtensions::Rotation(const Image& image) {
    return UIRectExt::Rotation(image.Rect());
}

Image& ImageExtensions::SetRotation(Image& image, float angle) {
    UIRectExt::SetRotation(image.Rect(), angle);
    return image;
}

float ImageExtensions::Width(const Image& image) {
    return UIRectExt::Width(image.Rect());
}

Image& ImageExtensions::SetWidth(Image& image, float w) {
    UIRectExt::SetWidth(image.Rect(), w);
    return image;
}

float ImageExtensions::Height(const Image& image) {
    return UIRectExt::Height(image.Rect());
}

Image& ImageExtensions::SetHeight(Image& image, float h) {
    UIRectExt::SetHeight(image.Rect(), h);
    return image;
}

Image& ImageExtensions::SetNativeSizeWithMul(Image& image, float m) {
    // Going back to the sprite's size first keeps repeated calls from compounding: two calls with
    // 0.5 give half the size, not a quarter.
    image.SetNativeSize();
    UIRectExt::MultiplySize(image.Rect(), m);
    return image;
}

Image& ImageExtensions::SetMaxSize(Image& image, float maxSize) {
    // The limit is applied to the sprite's size, not the current one, so a later call with a
    // larger maxSize can make the image bigger again.
    image.SetNativeSize();
    UIRectExt::SetMaxSize(image.Rect(), maxSize);
    return image;
}

Image& ImageExtensions::SetColor(Image& image, std::span<const float> values) {
    // Starting from the current colour keeps the channels that `values` does not reach: three
    // values leave alpha as it was.
    image.color = ColorExt::SetFloats(image.color, values);
    return image;
}

Image& ImageExtensions::SetColor(Image& image, Engine::Color colour) {
    image.color = colour;
    return image;
}

float ImageExtensions::Alpha(const Image& image) {
    return image.color.a;
}

Image& ImageExtensions::SetAlpha(Image& image, float a) {
    image.color.a = std::clamp(a, 0.0f, 1.0f);
    return image;
}

Image& ImageExtensions::AddAlpha(Image& image, float delta) {
    // The clamped sum is what gets stored, so opposite deltas need not cancel: 0.75 plus 0.5
    // stores 1, and taking 0.5 off again leaves 0.5.
    return SetAlpha(image, Alpha(image) + delta);
}

Image& ImageExtensions::SetParent(Image& image, Engine::RectTransform& parent) {
    image.Object().SetParent(&parent.Object(), true);
    return image;
}

Image& ImageExtensions::Normalize(Image& image) {
    SetAlpha(image, 1);
    SetRotation(image, 0);
    return SetScale(image, 1);
}

}  // namespace Yamble::Core
