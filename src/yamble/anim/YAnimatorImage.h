#pragma once
// Animates a UI image and its rect: the rect's properties, the sprite (picked by index from
// a sprite source, with the size given there) and the alpha.
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "yamble/anim/YAnimSpriteSource.h"
#include "yamble/anim/YAnimatorRT.h"

namespace Yamble::Anim {

// The image values an animator puts back when it stops.
class ImgInitValueHandler {
  public:
    void Capture(Engine::Image& img);
    void Restore() const;

  private:
    Engine::Ref<Engine::Image> _img;
    Engine::SpritePtr _sprite;
    float _alpha = 1;
};

class YAnimatorImage : public YAnimatorRT {
  public:
    Engine::AssetPtr<YAnimSpriteSource> spriteSource;

    void InitAnimator(YAnimController& controller) override;
    void SetInitialValue() override;

    template <class F>
    static void Describe(F& f) {
        YAnimatorRT::Describe(f);
        f.Field("spriteSource", &YAnimatorImage::spriteSource);
    }

  private:
    void SetSprite(float index);

    Engine::Ref<Engine::Image> _img;
    ImgInitValueHandler _valueHandler;
};

}  // namespace Yamble::Anim
