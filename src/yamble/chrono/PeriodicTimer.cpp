#include "yamble/chrono/PeriodicTimer.h"

namespace Yamble::Chrono {

PeriodicTimer::PeriodicTimer(float duration, int repeat, std::function<void()> callback)
    : _callback(std::move(callback)), _timer(duration), _repeat(repeat) {
    // The timer is a member, so it never outlives this subscription's target.
    _timer.OnDone.Add([this] { HandleDone(); });
}

PeriodicTimer::PeriodicTimer(float duration, std::function<void()> callback)
    : PeriodicTimer(duration, -1, std::move(callback)) {}

void PeriodicTimer::HandleDone() {
    if (_repeat < 0 || _counter < _repeat) {
        if (_callback) _callback();
        _timer.Reset();
    }
    ++_counter;
}

}  // namespace Yamble::Chrono
