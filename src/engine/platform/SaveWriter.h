#pragma once
// The data folder's writer thread: saves are handed over as (path, bytes) and written in
// order, one at a time, so the syncs of a save never hold up a frame. A save of a path that is
// still queued replaces the queued one: the file only ever goes forward to the latest bytes.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class SaveWriter {
  public:
    struct Save {
        std::string path;
        std::string bytes;
    };
    // Runs on the writer thread, once per save taken from the queue.
    using Write = std::function<void(const Save&)>;

    explicit SaveWriter(Write write) : m_write(std::move(write)) {}
    // Writes what is queued, then joins the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Any thread; the thread starts with the first save.
    void Push(Save save);
    // The bytes last handed over for `path` and not yet on disk.
    std::optional<std::string> Pending(std::string_view path) const;
    // Returns once every save handed over before the call has been written.
    void Flush();
    // Tests: a held writer takes no save until released (what it is writing, it finishes).
    void Hold(bool held);

  private:
    void Loop();

    Write m_write;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Save> m_queue;
    std::optional<Save> m_writing;
    bool m_held = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace Engine
