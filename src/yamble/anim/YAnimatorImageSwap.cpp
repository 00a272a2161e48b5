/*
 * Assigns its sprite once per Play; a null sprite is assigned too but skips the size fit.
 */
#include "yamble/anim/YAnimatorImageSwap.h"

#include "yamble/extensions/ImageExtensions.h"

namespace Yamble::Anim {

void YAnimatorImageSwap::Play() {
    Engine::Image* image = img.Get();
    if (!image) return;
    image->sprite = sprite;
    if (maxSize > 0 && sprite) Core::ImageExtensions::SetMaxSize(*image, maxSize);
}

}  // namespace Yamble::Anim
