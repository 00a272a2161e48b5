#include "yamble/tween/interpolation/YAnimPingPong.h"

namespace Yamble::Tween {

YAnimPingPong::YAnimPingPong(float from, float to, float duration, int count)
    : _from(from), _to(to), _duration(duration), _count(count), _timer(duration) {
    // The timer is a member, so these subscriptions never outlive their target.
    _timer.Progress.Add([this](float p) { HandleProgress(p); });
    _timer.OnDone.Add([this] { HandleDone(); });
    Start();
}

void YAnimPingPong::Start() {
    _timer.Reset(_duration);
}

void YAnimPingPong::HandleProgress(float p) {
    Current.Invoke(_isBackwards ? 1 - p : p);
}

void YAnimPingPong::HandleDone() {
    if (_count != -1) ++_counter;
    if (_count != -1 && _counter >= _count) {
        // The timer has just run out, which is all that dropping it means here.
        Engine::DestroyWatch::Scope scope(_watch);
        Current.Invoke(EndValue());
        if (!scope.Destroyed()) OnDone.Invoke();
        return;
    }
    Switch();
}

void YAnimPingPong::Switch() {
    Engine::DestroyWatch::Scope scope(_watch);
    Current.Invoke(EndValue());
    if (scope.Destroyed()) return;
    _isBackwards = !_isBackwards;
    Start();
}

}  // namespace Yamble::Tween
