/*
 * Chains waypoint segments into one path and moves Cur along it. Moving advances the current
 * segment, copies its position and changes m_curIdx when that segment ends. Fewer than two points
 * make no segments, so Moving returns false at once.
 */
#include "yamble/generics/CPathwayable.h"

#include <algorithm>

namespace Yamble::Generic {

CPathwayable::CPathwayable(const std::vector<Engine::Vec2>& points, float speed) {
    for (std::size_t i = 1; i < points.size(); ++i)
        m_wayPoints.emplace_back(points[i - 1], points[i], speed);
    if (!points.empty()) Cur = points.front();
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
    if (m_wayPoints.empty()) return false;
    Waypoint& segment = m_wayPoints[std::size_t(m_curIdx)];
    const bool within = segment.Moving(dt, isBackwards);
    Cur = segment.Cur;
    if (within) return true;
    // The call that ends a segment only switches to its neighbour; time left over from dt is not
    // carried into it.
    if (isBackwards ? m_curIdx == 0 : m_curIdx == int(m_wayPoints.size()) - 1) return false;
    m_curIdx += isBackwards ? -1 : 1;
    return true;
}

void CPathwayable::Reset() {
    m_curIdx = 0;
    for (Waypoint& w : m_wayPoints) w.Reset();
    if (!m_wayPoints.empty()) Cur = m_wayPoints.front().Cur;
}

Waypoint* CPathwayable::GetNearestPoint(Engine::Vec2 pos) {
    if (m_wayPoints.empty()) return nullptr;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < m_wayPoints.size(); ++i)
        if (Engine::Vec2::Distance(m_wayPoints[i].Mid(), pos) <
            Engine::Vec2::Distance(m_wayPoints[nearest].Mid(), pos))
            nearest = i;
    m_curIdx = int(nearest);
    return &m_wayPoints[nearest];
}

void CPathwayable::SetProgress(Engine::Vec2 pos) {
    Reset();
    Waypoint* segment = GetNearestPoint(pos);
    if (!segment) return;
    const float length = Engine::Vec2::Distance(segment->Max, segment->Min);
    // The straight distance from the start, not a projection: on (0, 0) to (10, 0) the point (4,
    // 3) is 5 away and gives 0.5. A segment of no length gives 0 instead of dividing by zero.
    const float along = length > 0 ? Engine::Vec2::Distance(pos, segment->Min) / length : 0;
    segment->Progress = std::clamp(along, 0.0f, 1.0f);
}

}  // namespace Yamble::Generic
