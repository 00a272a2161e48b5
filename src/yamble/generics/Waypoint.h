#pragma once
// One segment of a path, walked at a fixed progress rate whatever its length.
#include "engine/core/Math.h"

namespace Yamble::Generic {

class Waypoint {
  public:
    Waypoint(Engine::Vec2 start, Engine::Vec2 end, float speed)
        : m_speed(speed), Cur(start), Min(start), Max(end) {}

    float m_speed;
    Engine::Vec2 Cur;
    Engine::Vec2 Min;
    Engine::Vec2 Max;
    float Progress = 0;  // 0..1

    Engine::Vec2 Mid() const { return (Min + Max) / 2; }

    // Moves along the segment (back twice as fast); false once past its end, or its start
    // when going back.
    bool Moving(float dt, bool isBackwards);
    void Reset() {
        Progress = 0;
        Cur = Min;
    }
};

}  // namespace Yamble::Generic
