/*
 * Runs one AnimStepController for each step of the animations and gives access to properties
 * through tables indexed by FrameType. Concrete animators fill the tables in InitAnimator; an
 * empty entry reads as (0, 0) and ignores writes.
 */
#include "yamble/anim/YAnimatorBase.h"

namespace Yamble::Anim {

namespace {
bool Known(FrameType type) {
    return int(type) >= 0 && int(type) < kFrameTypeCount;
}
}  // namespace

void YAnimatorBase::Play() {
    // A replay drops steps still running from an earlier Play without restoring the captured
    // values.
    _controllers.clear();
    for (const Engine::AssetPtr<YAnimation>& animation : animations) {
        if (!animation) continue;  // a missing asset plays nothing
        for (const AnimStep& step : animation->clips) {
            auto controller = std::make_unique<AnimStepController>(*this, step);
            controller->Start(false);
            _controllers.push_back(std::move(controller));
        }
    }
}

bool YAnimatorBase::Animate(float dt) {
    bool running = false;
    // No early exit: every step has to advance even when one is known to be running.
    for (auto& controller : _controllers)
        if (controller->Animate(dt)) running = true;
    return running;
}

Engine::Vec2 YAnimatorBase::GetCurrentValue(FrameType type) const {
    if (!Known(type) || !_getters[int(type)]) return {};
    return _getters[int(type)]();
}

void YAnimatorBase::OnLerp(FrameType type, Engine::Vec2 value) {
    if (Known(type) && _setters[int(type)]) _setters[int(type)](value);
}

void YAnimatorBase::Stop() {
    _controllers.clear();
    SetInitialValue();
}

}  // namespace Yamble::Anim
