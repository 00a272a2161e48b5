#pragma once
// One step of a swipe: how far the pointer moved in this event and where it is now, both in
// screen pixels (y up).
#include "engine/core/Math.h"

namespace Yamble::UI {

enum class SwipeAxis { Horizontal = 0, Vertical = 1 };

struct SwipeEventData {
    Engine::Vec2 Delta;
    Engine::Vec2 Pos;

    // A tie counts as vertical.
    SwipeAxis Axis() const;
    // Horizontal: +1 right, -1 left. Vertical: +1 down the screen, -1 up. 0 without movement.
    int Direction() const;
};

}  // namespace Yamble::UI
