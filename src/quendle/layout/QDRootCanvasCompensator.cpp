/*
 * Climbs to the topmost parent and, if it holds a canvas, sets its own scale to the inverse of the
 * canvas's x scale: 2 gives 0.5.
 */
#include "quendle/layout/QDRootCanvasCompensator.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "yamble/extensions/UIRectExt.h"

namespace Quendle {

void QDRootCanvasCompensator::Update(float) {
    if (_done) return;
    // Set before the early returns, so a root without a canvas is not looked up again every frame.
    _done = true;
    const Engine::SceneObject* root = &Object();
    while (root->Parent()) root = root->Parent();
    const auto* canvas = root->GetComponent<Engine::Canvas>();
    if (!canvas) return;
    const float canvasScale = canvas->Rect().localScale.x;
    if (canvasScale == 0) return;  // a collapsed canvas shows nothing to compensate
    Yamble::Core::UIRectExt::SetScale(Rect(), 1 / canvasScale);
}

}  // namespace Quendle
