#pragma once
// Movement along a polyline: one waypoint segment per pair of consecutive points, each
// taking 1 / speed seconds forwards.
#include <vector>

#include "engine/core/Math.h"
#include "yamble/generics/Waypoint.h"

namespace Yamble::Generic {

class CPathwayable {
  public:
    CPathwayable(const std::vector<Engine::Vec2>& points, float speed);

    std::vector<Waypoint> m_wayPoints;
    int m_curIdx = 0;
    Engine::Vec2 Cur;

    // False once the path is finished: past the last segment's end forwards, or the first
    // segment's start backwards.
    bool Moving(float dt, bool isBackwards);
    void Reset();
    // The segment whose midpoint is closest (the earliest on a tie); it becomes current.
    Waypoint* GetNearestPoint(Engine::Vec2 pos);
    // Starts over from the nearest segment, placed at the point's distance along it.
    void SetProgress(Engine::Vec2 pos);
};

}  // namespace Yamble::Generic
