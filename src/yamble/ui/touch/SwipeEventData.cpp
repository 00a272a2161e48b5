#include "yamble/ui/touch/SwipeEventData.h"

#include <cmath>

namespace Yamble::UI {

static int Sign(float v) {
    return (v > 0) - (v < 0);
}

SwipeAxis SwipeEventData::Axis() const {
    return std::abs(Delta.x) > std::abs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
}

int SwipeEventData::Direction() const {
    // Screen y points up, so a finger moving down gives a negative delta.
    return Axis() == SwipeAxis::Horizontal ? Sign(Delta.x) : -Sign(Delta.y);
}

}  // namespace Yamble::UI
