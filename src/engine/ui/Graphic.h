#pragma once
// Base of everything the renderer draws inside a rect and the raycaster can hit.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic : public Component {
  public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    std::string material;  // a named render effect from content/materials.json; empty: none

    template <class F>
    static void Describe(F& f) {
        f.Field("color", &Graphic::color);
        f.Field("raycastTarget", &Graphic::raycastTarget);
        f.Field("material", &Graphic::material);
    }
};

}  // namespace Engine
