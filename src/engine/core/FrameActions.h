#pragma once
// "Run an action on the frame loop": the one place where other threads meet the frame loop.
// Any thread may Post; the loop drains the queue once a frame, at a fixed point, and only
// there do the actions run. An action posted while the queue drains runs on the next frame,
// so a callback that posts again can never keep a frame from ending.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class FrameActions {
  public:
    using Action = std::function<void()>;

    FrameActions() = default;
    FrameActions(const FrameActions&) = delete;
    FrameActions& operator=(const FrameActions&) = delete;

    // Any thread. An empty action is ignored.
    void Post(Action action);
    // The frame loop only: runs what was posted before the call, in posting order, and
    // answers how many ran. With nothing posted this is one atomic load.
    int Drain();
    // Drops what has not run yet (a run that ends); the frame loop only.
    void Clear();

  private:
    std::atomic<bool> m_posted{false};
    std::mutex m_mutex;
    std::vector<Action> m_pending;  // guarded by m_mutex
    std::vector<Action> m_running;  // the frame loop's own; keeps its capacity
};

}  // namespace Engine
