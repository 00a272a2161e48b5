#include "yamble/tween/interpolation/Interpolation.h"

#include "yamble/tween/easing/CEasings.h"

namespace Yamble::Tween {

void Interpolation::Start() {
    _counter = 0;
    _timer.emplace(_timing.dur);
    if (_timing.dly > 0)
        _delay.emplace(_timing.dly);
    else
        _delay.reset();
}

bool Interpolation::Update(float dt) {
    if (_delay) {
        // The part of dt beyond the delay is not carried over.
        if (!_delay->UpdateTimer(dt)) _delay.reset();
        return true;
    }
    if (!_timer) return false;
    if (!_timer->UpdateTimer(dt)) {
        if (_timing.repeat == 0) {
            SetDone();
            return true;
        }
        if (_timing.repeat < 0) {
            Start();
        } else {
            ++_counter;
            if (_counter > _timing.repeat) {
                SetDone();
                return true;
            }
            _timer->Reset();  // the next pass starts at once; the overshoot is dropped
        }
    }
    const Chrono::TimerData& t = _timer->Data();
    // A zero-length timing counts as complete rather than dividing 0 by 0.
    const float progress = t.Max > 0 ? t.Cur / t.Max : 1.0f;
    Publish(CEasings::GetEasing(progress, _timing.easing));
    return true;
}

void Interpolation::SetDone() {
    _timer.reset();
    _delay.reset();
    Engine::DestroyWatch::Scope scope(_watch);
    Publish(1);
    if (scope.Destroyed()) return;
    OnDone.Invoke();
}

void Interpolation::Publish(float time) {
    const int percent = int(time * 100);  // truncates toward zero
    // Most owners read the blend and nobody watches these two; skip the notifications then.
    if (!Time.HasObservers() && !Percent.HasObservers()) {
        Time.Value = time;
        Percent.Value = percent;
        return;
    }
    Engine::DestroyWatch::Scope scope(_watch);
    Time.Next(time);
    if (scope.Destroyed()) return;
    Percent.Next(percent);
}

}  // namespace Yamble::Tween
