#pragma once
// How long something takes and how long it waits first, each a range to draw from.
#include "yamble/generics/RangeData.h"

namespace Yamble::Generic {

class TimeData {
  public:
    TimeData() = default;
    explicit TimeData(float duration, float delay = 0) : duration(duration), delay(delay) {}
    TimeData(RangeData duration, RangeData delay) : duration(duration), delay(delay) {}

    RangeData duration;
    RangeData delay;

    template <class F>
    static void Describe(F& f) {
        f.Field("duration", &TimeData::duration);
        f.Field("delay", &TimeData::delay);
    }
};

}  // namespace Yamble::Generic
