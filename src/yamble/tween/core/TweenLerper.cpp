#include "yamble/tween/core/TweenLerper.h"

#include <algorithm>

namespace Yamble::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> steps, LoopData loop)
    : m_target(&target), m_nodes(std::move(steps)), m_loopData(loop) {
    Replay();
}

// A lerper without steps has nothing to play; it reports finished instead of indexing.
bool TweenLerper::Lerping(float dt) {
    if (m_nodes.empty()) return false;
    TweenLerpData& step = Current();
    if (step.Lerping(dt)) {
        m_target->TargetData.assign(step.Values.begin(), step.Values.end());
        return true;
    }
    SetDone();
    return ShouldLoop();
}

void TweenLerper::SetDone() {
    if (m_nodes.empty()) return;
    TweenLerpData& step = Current();
    step.Done();
    m_target->TargetData.assign(step.Values.begin(), step.Values.end());
}

void TweenLerper::FastForward() {
    m_target->CurIdx = Count() - 1;
    SetDone();
}

void TweenLerper::Replay() {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target->CurIdx = 0;
    Reset();
}

void TweenLerper::Reset() {
    for (TweenLerpData& step : m_nodes) step.Replay();
}

void TweenLerper::Swap() {
    for (TweenLerpData& step : m_nodes) step.Swap();
}

bool TweenLerper::ShouldLoop() {
    if (m_nodes.empty()) return false;
    const std::int32_t prev = m_target->CurIdx;
    const std::int32_t next = prev + m_delta;
    m_target->CurIdx = next;
    // The next step was reset at the start of the pass; it begins with its delay.
    if (next >= 0 && next < Count()) return true;
    if (m_curLoop == 0) {
        m_target->CurIdx = std::clamp(next, 0, Count() - 1);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        m_delta = -m_delta;
        m_target->CurIdx = prev;
        Swap();
    } else {
        m_target->CurIdx = 0;
    }
    if (m_curLoop > 0) --m_curLoop;  // a negative count repeats for ever
    Reset();
    return true;
}

}  // namespace Yamble::Tween
