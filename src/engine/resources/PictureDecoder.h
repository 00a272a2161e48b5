#pragma once
// Pictures decoded on a small fixed pool of worker threads, ahead of the frame loop's need.
// One owner thread (the frame loop) calls in; the workers touch nothing but files, the pixels
// they make and the job table, under its lock, so no scene object, sprite, texture or log is
// ever reached from a worker. A path is decoded once however often it is queued; its pixels
// wait in the table until the owner takes them or drops them all.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/resources/ImageCodec.h"

namespace Engine {

class PictureDecoder {
  public:
    struct Result {
        std::string file;   // the picture's file; empty when the path names none
        Texture pixels;     // empty when the file cannot be decoded
        std::string error;  // why it cannot be decoded; empty when it was
    };
    // Finds resource paths to decode; runs on a worker (reading a scene file is no frame's
    // work). It may return paths that name no picture: they are skipped.
    using Gather = std::function<std::vector<std::string>()>;

    // With 0 workers nothing runs ahead: what is queued is decoded by the thread taking it.
    PictureDecoder(std::string contentDir, int workers);
    // Drops what is queued, lets the running decodes end and joins the workers.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // The hardware threads less the frame loop's, at least 1 and capped: a scene holds tens
    // of pictures, and more threads than that only contend for memory.
    static int DefaultWorkers();

    void Queue(Gather gather);
    void Queue(const std::vector<std::string>& paths);
    // The result for a queued path, decoded on this thread when no worker has started it;
    // while a worker runs it, this thread decodes other queued paths. Null when the path was
    // never queued (or was dropped).
    std::optional<Result> Take(const std::string& path);
    // Forgets every queued path, every gather not yet run and every result not yet taken; a
    // decode still running is let go when it ends.
    void DropAll();
    // Something queued, gathering or decoding.
    bool Busy() const;

  private:
    enum class State { Queued, Running, Done };
    struct Job {
        State state = State::Queued;
        std::uint64_t ticket = 0;  // tells a job apart from one queued again after a drop
        Result result;
    };

    void StartWorkers();
    void Work();
    void QueueLocked(const std::vector<std::string>& paths);
    // Decodes the first queued path, unlocking while it runs; false when none is queued.
    bool RunQueued(std::unique_lock<std::mutex>& lock);
    Result Decode(const std::string& path) const;

    const std::string m_contentDir;
    const int m_workers;
    mutable std::mutex m_mutex;
    std::condition_variable m_work;  // a worker has something to do, or is told to stop
    std::condition_variable m_done;  // a decode ended
    std::deque<std::string> m_queue;
    std::deque<Gather> m_gathers;
    std::unordered_map<std::string, Job> m_jobs;
    std::uint64_t m_tickets = 0;
    std::uint64_t m_drops = 0;  // gathers started before a drop queue nothing
    int m_gathering = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;  // started on the first queued work
};

}  // namespace Engine
