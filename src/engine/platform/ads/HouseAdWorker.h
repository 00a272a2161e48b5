#pragma once
// The house ad network's own thread, as a mobile SDK has one: tasks run on it in the order of
// their due times (equal times in posting order). Destroying the worker stops it and drops
// what has not run; a task never outlives it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine::Ads {

class HouseAdWorker {
  public:
    using Task = std::function<void()>;

    HouseAdWorker();
    ~HouseAdWorker();
    HouseAdWorker(const HouseAdWorker&) = delete;
    HouseAdWorker& operator=(const HouseAdWorker&) = delete;

    // Any thread: runs `task` on the worker `seconds` from now (0 or less: as soon as it can).
    void After(float seconds, Task task);
    bool OnWorker() const { return std::this_thread::get_id() == m_thread.get_id(); }

  private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, std::uint64_t>;

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<Key, Task> m_tasks;  // guarded by m_mutex
    std::uint64_t m_next = 0;     // guarded by m_mutex
    bool m_stop = false;          // guarded by m_mutex
    std::thread m_thread;         // last: starts once the rest exists
};

}  // namespace Engine::Ads
