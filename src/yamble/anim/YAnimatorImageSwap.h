#pragma once
// Shows another sprite on an image when its animation plays, optionally fitted to a size.
#include "engine/resources/Resources.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/anim/YAnimatorStaticBase.h"

namespace Yamble::Anim {

class YAnimatorImageSwap : public YAnimatorStaticBase {
  public:
    Engine::Ref<Engine::Image> img;
    Engine::SpritePtr sprite;
    float maxSize = 0;  // when > 0 the image takes the sprite's size, shrunk to fit this

    void Play() override;

    template <class F>
    static void Describe(F& f) {
        YAnimatorStaticBase::Describe(f);
        f.Field("img", &YAnimatorImageSwap::img);
        f.Field("sprite", &YAnimatorImageSwap::sprite);
        f.Field("maxSize", &YAnimatorImageSwap::maxSize);
    }
};

}  // namespace Yamble::Anim
