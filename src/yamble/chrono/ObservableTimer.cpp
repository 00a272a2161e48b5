#include "yamble/chrono/ObservableTimer.h"

namespace Yamble::Chrono {

ObservableTimer::ObservableTimer(float duration) : _duration(duration) {
    Reset();
}

void ObservableTimer::Reset() {
    _timer.emplace(_duration);
    OnReset.Invoke();
}

void ObservableTimer::Reset(float duration) {
    _duration = duration;
    Reset();
}

bool ObservableTimer::UpdateTimer(float dt) {
    if (!_timer) return false;
    if (_timer->UpdateTimer(dt)) {
        // A zero-length timer still running (a zero delta) has used its whole length; 0 / 0
        // would hand subscribers a NaN fraction.
        const TimerData& d = _timer->Data();
        Progress.Invoke(d.Max > 0 ? d.Cur / d.Max : 1.0f);
        return true;
    }
    _timer.reset();
    Engine::DestroyWatch::Scope scope(_watch);
    Progress.Invoke(1.0f);
    if (!scope.Destroyed()) OnDone.Invoke();
    return false;
}

}  // namespace Yamble::Chrono
