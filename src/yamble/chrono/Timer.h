#pragma once
// A count-up timer driven by the deltas its owner passes in; it reads no clock.
#include "yamble/chrono/TimerData.h"

namespace Yamble::Chrono {

class Timer {
  public:
    explicit Timer(float max) : _data{max, 0, 1} {}
    explicit Timer(const TimerData& data) : _data(data) {}

    // True while still running (elapsed <= length); false once past it. Keeps counting.
    bool UpdateTimer(float dT);
    void Reset() { _data.Cur = 0; }
    // Gives time back, never below 0 nor above the length.
    void AddTime(float time);

    float GetCurrentTime() const { return _data.Cur; }
    float GetDeltaTime() const { return _data.Max - _data.Cur; }
    float GetPercentage() const { return _data.Cur / _data.Max; }

    const TimerData& Data() const { return _data; }
    void SetMultiplier(float multiplier) { _data.Multiplier = multiplier; }

  private:
    TimerData _data;
};

}  // namespace Yamble::Chrono
