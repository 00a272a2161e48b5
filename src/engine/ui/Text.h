#pragma once
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "fonts/body";  // resource path of a TTF
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0;

    // Render cache owned by the renderer; rebuilt when text, font or size change.
    mutable void* cache = nullptr;
    mutable std::string cacheKey;
    mutable int cacheWidth = 0, cacheHeight = 0;
    ~Text() override;

    template <class F>
    static void Describe(F& f) {
        Graphic::Describe(f);
        f.Field("text", &Text::text);
        f.Field("font", &Text::font);
        f.Field("fontSize", &Text::fontSize, AtMost{512});  // glyphs are rendered at this size
        f.Field("alignment", &Text::alignment);
        f.Field("outlineColor", &Text::outlineColor);
        f.Field("outlineWidth", &Text::outlineWidth);
    }
};

}  // namespace Engine
