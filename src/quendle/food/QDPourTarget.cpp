/*
 * Fades an ingredient's picture from clear to toAlpha when a dragged piece reaches the target,
 * with UpdateMixTarget moving the fade on, then marks the target done and calls the caller back.
 */
#include "quendle/food/QDPourTarget.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/ImageExtensions.h"

namespace Quendle::Food {

void QDPourTarget::InitMixTarget(Yamble::Food::YFGameIngredContainer& container) {
    YFGameIngredTargetBase::InitMixTarget(container);
    _img.Reset(GetComponent<Engine::Image>());
    SetAlpha(0);
}

void QDPourTarget::UpdateMixTarget(float dt) {
    YFGameIngredTargetBase::UpdateMixTarget(dt);
    _twPour.Update(dt);
}

void QDPourTarget::OnDragItemReact(Yamble::Food::YFGameDraggableItem&,
                                   std::function<void()> onDone) {
    auto poured = [this, done = std::move(onDone)] {
        // Set before done runs, so the callback already finds the target done.
        SetIsDone(true);
        if (done) done();
    };
    // The clamp keeps t within 0 to 1 before scaling: with toAlpha 0.8, t = 0.5 gives alpha 0.4.
    _twPour.Start(std::move(poured), Yamble::Tween::Timing(pourDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { SetAlpha(std::clamp(t, 0.0f, 1.0f) * toAlpha); });
}

void QDPourTarget::SetAlpha(float alpha) {
    if (Engine::Image* img = _img.Get()) Yamble::Core::ImageExtensions::SetAlpha(*img, alpha);
}

}  // namespace Quendle::Food
