#pragma once
// Raw pointer input as the backend (or a script) reports it, before dispatch.
#include "engine/core/Math.h"

namespace Engine {

struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    int pointerId = -1;  // mouse -1, fingers 0..n
    Vec2 position;       // screen pixels, y up from the bottom-left
};

}  // namespace Engine
