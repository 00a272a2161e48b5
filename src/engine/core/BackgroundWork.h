#pragma once
// Work that must not hold up a frame (decoding and encoding a downloaded picture) on one
// worker thread of its own, started with the first job. The routine that waits on a job
// resumes on the frame loop, in a later `Poll`. A job touches only what its routine handed
// it: no scene object, no log, no data folder.
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class BackgroundWork {
    struct Job;

  public:
    // `co_await work.Run(fn)`: `fn` runs on the worker. Dropping the waiting routine drops a
    // queued job, or waits for a running one to end, so `fn` never outlives what it uses.
    class Wait {
      public:
        Wait(BackgroundWork& work, std::function<void()> fn);
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
        ~Wait();
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}

      private:
        BackgroundWork& m_work;
        std::shared_ptr<Job> m_job;
    };

    BackgroundWork() = default;
    // Drops the queued jobs, lets a running one end and joins the worker.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    Wait Run(std::function<void()> fn) { return Wait(*this, std::move(fn)); }
    // On the frame loop: resumes the routines whose jobs have ended.
    void Poll();

  private:
    struct Job {
        std::function<void()> fn;
        std::coroutine_handle<> waiter;
    };
    void Push(const std::shared_ptr<Job>& job);
    void Forget(const std::shared_ptr<Job>& job);
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_wake, m_ended;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::shared_ptr<Job> m_running;
    std::vector<std::shared_ptr<Job>> m_done;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace Engine
