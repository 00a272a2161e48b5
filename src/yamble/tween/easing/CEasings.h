#pragma once
// The one dispatch every tween and interpolation goes through to ease its progress.
#include "yamble/tween/easing/Easing.h"

namespace Yamble::Tween {

class CEasings {
  public:
    // The eased value of progress t. Linear, and any number outside 1..24, return t itself.
    // Neither t nor the result is clamped; clamping, where wanted, is the caller's.
    static float GetEasing(float t, Easing easeType);
};

}  // namespace Yamble::Tween
