/*
 * Plays the keyframes of one step in order and passes each blended value to the animator through
 * OnLerp. Start builds or rewinds the keyframes and sets the delay; Animate, called with a time
 * delta, waits out the delay, advances the keyframe at _head, and calls Start again while repeats
 * are left.
 */
#include "yamble/anim/AnimStepController.h"

#include "yamble/anim/YAnimatorBase.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Anim {

using Engine::Vec2;

AnimStepController::AnimStepController(YAnimatorBase& target, const AnimStep& step)
    : _target(target), _step(step) {
    // Type() reads through clip, so a missing clip must be ruled out before it is called.
    if (_step.clip) _initialValue = _target.GetCurrentValue(Type());
}

void AnimStepController::Start(bool isRepeat) {
    _head = 0;
    if (!_step.clip) return;  // a missing clip plays nothing
    _target.OnLerp(Type(), _initialValue);
    const bool by = _step.tweenType == Tween::TweenType::By;
    const std::vector<AnimFrame>& frames = _step.clip->frames;
    const bool build = _lerpers.empty();
    Vec2 running = _initialValue;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Vec2 to = frames[i].To();
        if (build) {
            // From 10 with To values 5 and 3, By runs 10 to 15 and 15 to 18; otherwise it runs 10
            // to 5 and 5 to 3.
            const Vec2 target = by ? running + to : to;
            const Vec2 start = (i == 0 || by) ? running : frames[i - 1].To();
            _lerpers.push_back(
                std::make_unique<AnimFrameController>(Type(), frames[i].Timing(), start, target));
        }
        _lerpers[i]->Start();
        running += to;
    }
    Engine::Random& random = Core::MathExtensions::GetRandom();
    if (!isRepeat && _step.startDelay.max > 0)
        _timerStartDelay.emplace(_step.startDelay.GetRand(random));
    if (isRepeat && _step.repeatDelay.max > 0)
        _timerRepeatDelay.emplace(_step.repeatDelay.GetRand(random));
}

bool AnimStepController::HandleDelay(std::optional<Chrono::Timer>& timer, float dt) {
    if (!timer) return false;
    if (timer->UpdateTimer(dt)) return true;
    timer.reset();
    return false;
}

bool AnimStepController::Animate(float dt) {
    // A clip without keyframes ends here at once, whatever its start delay.
    if (_head >= _lerpers.size()) return false;
    if (HandleDelay(_timerStartDelay, dt)) return true;
    if (HandleDelay(_timerRepeatDelay, dt)) return true;
    AnimFrameController& frame = *_lerpers[_head];
    Vec2 value;
    if (frame.Animate(_step.timeMultiplier * dt, value)) {
        _target.OnLerp(Type(), Vec2::Scale(value, _step.valueMultiplier));
    } else {
        _target.OnLerp(Type(), Vec2::Scale(frame.To, _step.valueMultiplier));
        ++_head;  // the next keyframe begins on the next update
    }
    if (_head < _lerpers.size()) return true;
    if (_step.repeat < 0) {
        Start(true);
        return true;
    }
    // The first pass is not counted as a repeat: with repeat 2 the counter reaches 1, 2, then 3,
    // giving three passes.
    if (_step.repeat > 0 && ++_counter <= _step.repeat) {
        Start(true);
        return true;
    }
    return false;
}

}  // namespace Yamble::Anim
