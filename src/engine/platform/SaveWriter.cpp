/*
 * Queues saves by path and writes them in order on one thread, which the first `Push` starts. The
 * save being written moves from `m_queue` to `m_writing`, so `Pending` can still return its bytes
 * and `Flush` knows to wait for it. `m_mutex` guards all of this state.
 */
#include "engine/platform/SaveWriter.h"

#include <algorithm>
#include <utility>

namespace Engine {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_held = false;  // what was asked for is written, held or not
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void SaveWriter::Push(Save save) {
    {
        std::lock_guard lock(m_mutex);
        const auto queued = std::find_if(m_queue.begin(), m_queue.end(),
                                         [&](const Save& s) { return s.path == save.path; });
        // New bytes take the old ones' place in the queue: A, B, then A again writes the new A,
        // then B.
        if (queued != m_queue.end())
            queued->bytes = std::move(save.bytes);
        else
            m_queue.push_back(std::move(save));
        if (!m_thread.joinable()) m_thread = std::thread([this] { Loop(); });
    }
    m_wake.notify_one();
}

std::optional<std::string> SaveWriter::Pending(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    for (const Save& s : m_queue)
        if (s.path == path) return s.bytes;  // queued after the one being written: newer
    if (m_writing && m_writing->path == path) return m_writing->bytes;
    return std::nullopt;
}

void SaveWriter::Flush() {
    std::unique_lock lock(m_mutex);
    if (m_queue.empty() && !m_writing) return;
    // A held writer would leave the wait below without end; the hold stays off afterwards.
    m_held = false;
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void SaveWriter::Hold(bool held) {
    {
        std::lock_guard lock(m_mutex);
        m_held = held;
    }
    m_wake.notify_one();
}

void SaveWriter::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(
            lock, [this] { return (!m_held && !m_queue.empty()) || (m_stop && m_queue.empty()); });
        if (m_queue.empty()) return;  // stopping, and all is written
        m_writing = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        // Written without the lock, so `Push` and `Pending` need not wait for the disk.
        m_write(*m_writing);
        lock.lock();
        m_writing.reset();
        if (m_queue.empty()) m_idle.notify_all();
    }
}

}  // namespace Engine
