#pragma once
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
// 2 top, 3 left.
enum class ImageType { Simple = 0, Filled = 3 };

class Image : public Graphic {
  public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rect to the sprite's own pixel size.
    void SetNativeSize();

    template <class F>
    static void Describe(F& f) {
        Graphic::Describe(f);
        f.Field("sprite", &Image::sprite);
        f.Field("imageType", &Image::type);  // "type" names the component
        f.Field("fillMethod", &Image::fillMethod);
        f.Field("fillOrigin", &Image::fillOrigin);
        f.Field("fillAmount", &Image::fillAmount);
        f.Field("fillClockwise", &Image::fillClockwise);
        f.Field("preserveAspect", &Image::preserveAspect);
    }
};

}  // namespace Engine
