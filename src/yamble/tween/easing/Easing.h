#pragma once
// The easing curves designers pick. The numbers are stored in scene data, so they never
// change; the order is historical, not grouped by family (quint after circ, bounce before
// back). The sine and elastic families have curve classes but no member here.
#include <cstdint>

namespace Yamble::Tween {

enum class Easing : std::int32_t {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InExpo = 10,
    OutExpo = 11,
    InOutExpo = 12,
    InCirc = 13,
    OutCirc = 14,
    InOutCirc = 15,
    InQuint = 16,
    OutQuint = 17,
    InOutQuint = 18,
    InBounce = 19,
    OutBounce = 20,
    InOutBounce = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
};

}  // namespace Yamble::Tween
