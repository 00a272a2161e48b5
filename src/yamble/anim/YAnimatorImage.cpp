/*
 * Adds sprite and alpha to the rect animation of YAnimatorRT, whose set-up runs first. A Sprite
 * value is an index into spriteSource, and the chosen entry sets both the sprite and the rect
 * size.
 */
#include "yamble/anim/YAnimatorImage.h"

#include <cmath>

#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/UIRectExt.h"

namespace Yamble::Anim {

using Core::ImageExtensions;
using Engine::Vec2;

void ImgInitValueHandler::Capture(Engine::Image& img) {
    _img.Reset(&img);
    _sprite = img.sprite;
    _alpha = ImageExtensions::Alpha(img);
}

void ImgInitValueHandler::Restore() const {
    Engine::Image* img = _img.Get();
    // Also the way out when no image was found and Capture never ran.
    if (!img) return;
    img->sprite = _sprite;
    ImageExtensions::SetAlpha(*img, _alpha);
}

void YAnimatorImage::InitAnimator(YAnimController& controller) {
    YAnimatorRT::InitAnimator(controller);
    _img.Reset(GetTarget<Engine::Image>());
    if (!_img) return;  // without an image only the rect is animated
    _valueHandler.Capture(*_img);
    // Sprite gets no reader, so GetCurrentValue gives (0, 0) for it.
    _setters[int(FrameType::Sprite)] = [this](Vec2 v) { SetSprite(v.x); };
    _setters[int(FrameType::Alpha)] = [this](Vec2 v) {
        if (Engine::Image* img = _img.Get()) ImageExtensions::SetAlpha(*img, v.x);
    };
    _getters[int(FrameType::Alpha)] = [this] {
        Engine::Image* img = _img.Get();
        const float a = img ? ImageExtensions::Alpha(*img) : 0.0f;
        return Vec2{a, a};
    };
}

void YAnimatorImage::SetSprite(float index) {
    Engine::Image* img = _img.Get();
    if (!img || !spriteSource) return;
    // Values between two indexes round down: 1.9 shows entry 1, while -0.2 becomes -1 and is
    // rejected.
    const float i = std::floor(index);
    // The negated test also rejects NaN, which fails both comparisons, before the cast.
    if (!(i >= 0 && i < float(spriteSource->sources.size()))) return;  // outside the source
    const SpriteConfig& config = spriteSource->sources[std::size_t(i)];
    img->sprite = config.sprite;
    Core::UIRectExt::SetSize(img->Rect(), config.size);
}

void YAnimatorImage::SetInitialValue() {
    // This also puts back the rect size that SetSprite changed.
    YAnimatorRT::SetInitialValue();
    _valueHandler.Restore();
}

}  // namespace Yamble::Anim
