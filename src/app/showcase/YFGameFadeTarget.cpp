/*
 * Hides the target's picture at set-up and fades it in when an item arrives. The fade advances
 * only through UpdateMixTarget, and its end marks the target done.
 */
#include "app/showcase/YFGameFadeTarget.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace App::Showcase {

void YFGameFadeTarget::InitMixTarget(Yamble::Food::YFGameIngredContainer& container) {
    YFGameIngredTargetBase::InitMixTarget(container);
    SetAlpha(0);
}

void YFGameFadeTarget::UpdateMixTarget(float dt) {
    _fade.Update(dt);
}

void YFGameFadeTarget::OnDragItemReact(Yamble::Food::YFGameDraggableItem&,
                                       std::function<void()> onDone) {
    auto faded = [this, done = std::move(onDone)] {
        // Marked done before the caller's callback runs, so the callback already sees a finished
        // target.
        SetIsDone(true);
        if (done) done();
    };
    _fade.Start(std::move(faded), Yamble::Tween::Timing(fadeDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { SetAlpha(t); });
}

void YFGameFadeTarget::SetAlpha(float t) {
    // Progress is clamped before scaling, so alpha never passes toAlpha: halfway with toAlpha 0.8
    // gives 0.4.
    if (Engine::Image* img = imgContent.Get()) img->color.a = std::clamp(t, 0.0f, 1.0f) * toAlpha;
}

}  // namespace App::Showcase
