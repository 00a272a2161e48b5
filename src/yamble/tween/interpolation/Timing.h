#pragma once
// Duration, delay, easing and repetition of one interpolation.
#include "yamble/tween/easing/Easing.h"

namespace Yamble::Tween {

class Timing {
  public:
    Timing() = default;
    Timing(float duration, float delay, Easing easing, int repeat = 0)
        : dur(duration), dly(delay), easing(easing), repeat(repeat) {}
    Timing(float duration, Easing easing) : dur(duration), easing(easing) {}
    explicit Timing(float duration, float delay = 0) : dur(duration), dly(delay) {}
    // Differs from (duration, delay) only by the type of its second argument.
    Timing(float duration, int repeat) : dur(duration), repeat(repeat) {}

    float dur = 0;  // seconds
    float dly = 0;  // seconds before the first pass
    Easing easing = Easing::Linear;
    int repeat = 0;  // 0 once, n > 0 n further passes, negative for ever

    template <class F>
    static void Describe(F& f) {
        f.Field("dur", &Timing::dur);
        f.Field("dly", &Timing::dly);
        f.Field("easing", &Timing::easing);
        f.Field("repeat", &Timing::repeat);
    }
};

}  // namespace Yamble::Tween
