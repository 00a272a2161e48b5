/*
 * Counts scaled deltas up towards a length; reaching it exactly still counts as running.
 */
#include "yamble/chrono/Timer.h"

#include <algorithm>

namespace Yamble::Chrono {

bool Timer::UpdateTimer(float dT) {
    _data.Cur += _data.Multiplier * dT;
    return _data.Cur <= _data.Max;
}

void Timer::AddTime(float time) {
    // With Cur 2 and Max 5, adding 3 gives 0.
    _data.Cur = std::clamp(_data.Cur - time, 0.0f, _data.Max);
}

}  // namespace Yamble::Chrono
