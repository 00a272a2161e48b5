#pragma once
// One step of an animation playing on an animator: its keyframes one after the other, its
// start and repeat delays, and its repetitions. Each pass snaps the property back to the
// value it had when the step was created.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "yamble/anim/AnimFrameController.h"
#include "yamble/anim/YAnimation.h"
#include "yamble/chrono/Timer.h"

namespace Yamble::Anim {

class YAnimatorBase;

class AnimStepController {
  public:
    // Reads the target's current value of the clip's property: every pass starts from it.
    AnimStepController(YAnimatorBase& target, const AnimStep& step);
    AnimStepController(const AnimStepController&) = delete;
    AnimStepController& operator=(const AnimStepController&) = delete;

    void Start(bool isRepeat);
    // True while the step still runs.
    bool Animate(float dt);
    // Advances the timer; true while it has not passed, false once it has (dropping it) and
    // when there is none.
    static bool HandleDelay(std::optional<Chrono::Timer>& timer, float dt);

  private:
    FrameType Type() const { return _step.clip->type; }

    YAnimatorBase& _target;  // owns this controller
    AnimStep _step;
    // The keyframe queue: _lerpers[_head..]. The controllers are made on the first start
    // and started again on repeats (their ends never change), so repeating allocates nothing.
    std::vector<std::unique_ptr<AnimFrameController>> _lerpers;
    std::size_t _head = 0;
    int _counter = 0;  // passes done
    Engine::Vec2 _initialValue;
    std::optional<Chrono::Timer> _timerStartDelay;
    std::optional<Chrono::Timer> _timerRepeatDelay;
};

}  // namespace Yamble::Anim
