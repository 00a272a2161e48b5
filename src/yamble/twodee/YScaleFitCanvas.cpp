#include "yamble/twodee/YScaleFitCanvas.h"

#include "engine/app/Runtime.h"
#include "engine/ui/Canvas.h"

namespace Yamble::TwoDee {

void YScaleFitCanvas::Awake() {
    const Engine::SceneObject* canvas = canvasObject.Get();
    if (!canvas) return;
    Engine::SceneObject* root = rootObject.Get();
    if (!root) {
        Engine::CurrentRun().log.Error(DebugName() + ": no root object to give the canvas scale");
        return;
    }
    Engine::Vec3 scale = canvas->rect.localScale;
    // A freshly built scene wakes before the engine first fits its canvases to the screen,
    // so a scaled canvas still shows its file value: take the scale it is about to get.
    if (const auto* scaler = canvas->GetComponent<Engine::CanvasScaler>()) {
        const float s = scaler->ScaleFactor(Engine::CurrentRun().ScreenSize());
        scale = {s, s, 1};
    }
    root->rect.localScale = scale;
}

}  // namespace Yamble::TwoDee
