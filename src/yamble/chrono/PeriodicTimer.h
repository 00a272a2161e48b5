#pragma once
// Calls back every `duration` seconds, `repeat` times (or without end when repeat is -1).
#include <functional>

#include "yamble/chrono/ObservableTimer.h"

namespace Yamble::Chrono {

class PeriodicTimer {
  public:
    PeriodicTimer(float duration, int repeat, std::function<void()> callback);
    PeriodicTimer(float duration, std::function<void()> callback);

    void Update(float dt) { _timer.UpdateTimer(dt); }

  private:
    void HandleDone();

    std::function<void()> _callback;
    ObservableTimer _timer;
    int _repeat;
    int _counter = 0;
};

}  // namespace Yamble::Chrono
