/*
 * Runs delayed tasks on one thread from a map sorted by due time, then posting number. After
 * inserts under the mutex and wakes Run, which otherwise sleeps until the earliest task is due.
 */
#include "engine/platform/ads/HouseAdWorker.h"

#include <algorithm>

namespace Engine::Ads {

HouseAdWorker::HouseAdWorker() : m_thread([this] { Run(); }) {}

HouseAdWorker::~HouseAdWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void HouseAdWorker::After(float seconds, Task task) {
    const auto delay = std::chrono::duration<float>(std::max(seconds, 0.0f));
    {
        std::lock_guard lock(m_mutex);
        if (m_stop) return;
        const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        // The counter keeps keys distinct; emplace would drop a task whose key already exists.
        m_tasks.emplace(Key{due, m_next++}, std::move(task));
    }
    m_wake.notify_all();
}

void HouseAdWorker::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_tasks.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_tasks.begin();
        if (first->first.first > Clock::now()) {
            // Start over after waking: an earlier task may have arrived meanwhile.
            m_wake.wait_until(lock, first->first.first);
            continue;
        }
        Task task = std::move(first->second);
        m_tasks.erase(first);
        // After locks this same mutex, so a task posting another would deadlock if it were still
        // held.
        lock.unlock();
        task();  // a task may post more
        // Captured objects are destroyed here, while the mutex is free.
        task = nullptr;
        lock.lock();
    }
    m_tasks.clear();
}

}  // namespace Engine::Ads
