#include "yamble/chrono/ObservableTimer.h"

namespace Yamble::Chrono {

ObservableTimer::ObservableTimer(float duration) : _duration(duration) { Reset(); }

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
        const TimerData& d = _timer->Data();
        Progress.Invoke(d.Cur / d.Max);
        return true;
    }
    _timer.reset();
    Progress.Invoke(1.0f);
    OnDone.Invoke();
    return false;
}

}  // namespace Yamble::Chrono
