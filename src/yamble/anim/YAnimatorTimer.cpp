#include "yamble/anim/YAnimatorTimer.h"

#include "yamble/anim/YAnimController.h"

namespace Yamble::Anim {

void YAnimatorTimer::InitAnimator(YAnimController& controller) {
    _controller.Reset(&controller);
}

void YAnimatorTimer::Play() {
    _timer.emplace(duration);
}

bool YAnimatorTimer::Animate(float dt) {
    if (!_timer) return false;
    if (_timer->UpdateTimer(dt)) return true;
    // Dropped before the next animation plays: that one may start this timer again.
    _timer.reset();
    if (YAnimController* controller = _controller.Get()) controller->PlayAnim(nextAnimId, true);
    return false;
}

}  // namespace Yamble::Anim
