/*
 * Hands jobs from coroutines to one worker thread, and their resumption back to the thread that
 * calls `Poll`. A job moves from `m_queue` through `m_running` to `m_done`, all three guarded by
 * `m_mutex`; `m_wake` rouses the worker and `m_ended` tells `Forget` that a job is over.
 */
#include "engine/core/BackgroundWork.h"

#include <algorithm>

namespace Engine {

BackgroundWork::Wait::Wait(BackgroundWork& work, std::function<void()> fn)
    : m_work(work), m_job(std::make_shared<Job>(Job{std::move(fn), {}})) {}

BackgroundWork::Wait::~Wait() {
    m_work.Forget(m_job);
}

void BackgroundWork::Wait::await_suspend(std::coroutine_handle<> waiter) {
    m_job->waiter = waiter;
    m_work.Push(m_job);
}

BackgroundWork::~BackgroundWork() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundWork::Push(const std::shared_ptr<Job>& job) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(job);
        if (!m_thread.joinable()) m_thread = std::thread([this] { Loop(); });
    }
    m_wake.notify_one();
}

void BackgroundWork::Forget(const std::shared_ptr<Job>& job) {
    std::unique_lock lock(m_mutex);
    std::erase(m_queue, job);
    m_ended.wait(lock, [&] { return m_running != job; });
    // A job that was still running when the wait above began has landed in `m_done` by now, so
    // this list comes last; otherwise `Poll` would resume a destroyed routine.
    std::erase(m_done, job);
}

void BackgroundWork::Loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        std::shared_ptr<Job> job = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock that popped the job, so `Forget` finds it either queued or
        // running.
        m_running = job;
        lock.unlock();
        job->fn();
        lock.lock();
        m_running.reset();
        m_done.push_back(std::move(job));
        m_ended.notify_all();
    }
}

void BackgroundWork::Poll() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(m_mutex);
            if (m_done.empty()) return;
            job = std::move(m_done.front());
            m_done.erase(m_done.begin());
        }
        // One at a time: a resumed routine may drop the wait of another one.
        job->waiter.resume();
    }
}

}  // namespace Engine
