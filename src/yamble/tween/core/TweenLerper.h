#pragma once
// Runs a list of steps in order over one target's data, and repeats them: from the first
// step again (restart) or back through them in reverse (yoyo).
#include <cstdint>
#include <vector>

#include "yamble/tween/core/TweenLerpData.h"
#include "yamble/tween/core/TweenTargetData.h"
#include "yamble/tween/core/TweenTypes.h"

namespace Yamble::Tween {

class TweenLerper {
  public:
    // target is the owning tween's data and must outlive the lerper.
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> steps, LoopData loop);

    // True while a step is playing or a next step or pass follows.
    bool Lerping(float dt);
    // Ends the current step and publishes its end value.
    void SetDone();
    // Jumps to the end of the last step.
    void FastForward();
    void Replay();
    void Reset();
    void Swap();
    // Moves on to the next step or pass; false when the tween has finished.
    bool ShouldLoop();

  private:
    std::int32_t Count() const { return std::int32_t(m_nodes.size()); }
    TweenLerpData& Current() { return m_nodes[std::size_t(m_target->CurIdx)]; }

    ITweenTargetData* m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    std::int32_t m_curLoop = 0;  // passes left
    std::int32_t m_delta = 1;    // direction through the steps
};

}  // namespace Yamble::Tween
