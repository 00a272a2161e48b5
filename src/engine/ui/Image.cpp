/*
 * Fits an image's rect to its sprite, width on axis 0 and height on axis 1; without a sprite the
 * rect keeps its size.
 */
#include "engine/ui/Image.h"

#include "engine/scene/RectTransform.h"

namespace Engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    Rect().SetSizeWithCurrentAnchors(0, float(sprite->width));
    Rect().SetSizeWithCurrentAnchors(1, float(sprite->height));
}

}  // namespace Engine
