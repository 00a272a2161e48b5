/*
 * Starts a fade when a piece reacts with the target, advances it each update, and finishes by
 * marking the target done.
 */
#include "yamble/food/YFGameFadeTarget.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Yamble::Food {

void YFGameFadeTarget::InitMixTarget(YFGameIngredContainer& container) {
    YFGameIngredTargetBase::InitMixTarget(container);
    SetAlpha(0);
}

void YFGameFadeTarget::UpdateMixTarget(float dt) {
    if (_twFade) _twFade->UpdateAutoLerp(dt);
}

void YFGameFadeTarget::OnDragItemReact(YFGameDraggableItem&, std::function<void()> onDone) {
    _onDone = std::move(onDone);
    _twFade =
        std::make_unique<Tween::InterpolationFloat>(Tween::Timing(fadeDuration), 0.0f, 1.0f, true);
    _twFade->OnLerp.Add([this](float t) { SetAlpha(t); });
    _twFade->OnDone.Add([this] { HandleFadeDone(); });
}

void YFGameFadeTarget::SetAlpha(float t) {
    // With toAlpha 0.8, t = 0.5 gives alpha 0.4.
    if (Engine::Image* img = imgContent.Get()) img->color.a = std::clamp(t, 0.0f, 1.0f) * toAlpha;
}

void YFGameFadeTarget::HandleFadeDone() {
    SetAlpha(1);
    _twFade.reset();
    // Moved out and cleared before the call, so a callback that starts another reaction does not
    // have its new onDone wiped.
    const std::function<void()> done = std::move(_onDone);
    _onDone = {};
    SetIsDone(true);
    if (done) done();
}

}  // namespace Yamble::Food
