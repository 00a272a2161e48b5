#pragma once
// On squarish screens (4:3 tablets) the canvas is switched, once at creation, to expand so
// the whole reference layout stays visible; wider screens keep the designed matching.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace Quendle {

class QDCanvasMatchAdjuster : public Engine::Component {
  public:
    Engine::Ref<Engine::CanvasScaler> canvasFitter;

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("canvasFitter", &QDCanvasMatchAdjuster::canvasFitter);
    }
};

}  // namespace Quendle
