/*
 * Swaps the posted batch out under a short lock and runs it unlocked, with `m_posted` as a cheap
 * hint that `m_pending` holds something.
 */
#include "engine/core/FrameActions.h"

#include <utility>

namespace Engine {

void FrameActions::Post(Action action) {
    if (!action) return;
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(action));
    m_posted.store(true, std::memory_order_release);
}

int FrameActions::Drain() {
    if (!m_posted.load(std::memory_order_acquire)) return 0;
    {
        std::lock_guard lock(m_mutex);
        m_running.swap(m_pending);
        m_posted.store(false, std::memory_order_relaxed);
    }
    // Run outside the lock, so an action may post (for the next frame) without deadlock.
    const int count = static_cast<int>(m_running.size());
    for (auto& action : m_running) action();
    m_running.clear();
    return count;
}

void FrameActions::Clear() {
    // Declared before the lock, so the dropped actions are destroyed after its release and a
    // destructor among their captures may call `Post` without deadlock.
    std::vector<Action> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_pending);
        m_posted.store(false, std::memory_order_relaxed);
    }
}

}  // namespace Engine
