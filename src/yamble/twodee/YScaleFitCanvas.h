#pragma once
// Gives a root outside the canvas the canvas's scale, once, so both layers match in size.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::TwoDee {

class YScaleFitCanvas : public Engine::Component {
  public:
    Engine::Ref<Engine::SceneObject> canvasObject;
    Engine::Ref<Engine::SceneObject> rootObject;

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("canvasObject", &YScaleFitCanvas::canvasObject);
        f.Field("rootObject", &YScaleFitCanvas::rootObject);
    }
};

}  // namespace Yamble::TwoDee
