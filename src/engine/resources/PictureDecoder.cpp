#include "engine/resources/PictureDecoder.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace Engine {

// With four workers and the frame loop the game scene loads in under a third of one thread's
// time; eight take only a tenth more off (the largest picture and the building remain).
static constexpr int kMaxWorkers = 4;

PictureDecoder::PictureDecoder(std::string contentDir, int workers)
    : m_contentDir(std::move(contentDir)), m_workers(std::max(workers, 0)) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
        m_gathers.clear();
    }
    m_work.notify_all();
    for (std::thread& t : m_threads) t.join();
}

int PictureDecoder::DefaultWorkers() {
    const int hardware = int(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 1, kMaxWorkers);
}

void PictureDecoder::StartWorkers() {
    if (!m_threads.empty()) return;
    try {
        for (int i = 0; i < m_workers; ++i) m_threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Fewer workers, or none: whatever is queued is still decoded by the thread taking it.
    }
}

void PictureDecoder::Queue(Gather gather) {
    if (m_workers == 0 || !gather) return;  // nothing would run it before it is needed
    StartWorkers();
    {
        std::lock_guard lock(m_mutex);
        m_gathers.push_back(std::move(gather));
    }
    m_work.notify_one();
}

void PictureDecoder::Queue(const std::vector<std::string>& paths) {
    if (m_workers > 0) StartWorkers();
    {
        std::lock_guard lock(m_mutex);
        QueueLocked(paths);
    }
    m_work.notify_all();
}

void PictureDecoder::QueueLocked(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto [it, added] = m_jobs.try_emplace(path);
        if (!added) continue;  // queued, running or waiting to be taken: decoded once
        it->second.ticket = ++m_tickets;
        m_queue.push_back(path);
    }
}

std::optional<PictureDecoder::Result> PictureDecoder::Take(const std::string& path) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        auto it = m_jobs.find(path);
        if (it == m_jobs.end()) return std::nullopt;
        if (it->second.state == State::Done) {
            Result result = std::move(it->second.result);
            m_jobs.erase(it);
            return result;
        }
        if (it->second.state == State::Queued) {
            m_jobs.erase(it);  // its queue entry is skipped once no job stands behind it
            lock.unlock();
            return Decode(path);
        }
        if (!RunQueued(lock)) m_done.wait(lock);
    }
}

void PictureDecoder::DropAll() {
    std::vector<Job> dropped;  // freed outside the lock
    {
        std::lock_guard lock(m_mutex);
        ++m_drops;
        m_queue.clear();
        m_gathers.clear();
        for (auto& [path, job] : m_jobs) dropped.push_back(std::move(job));
        m_jobs.clear();
    }
}

bool PictureDecoder::Busy() const {
    std::lock_guard lock(m_mutex);
    if (!m_gathers.empty() || m_gathering > 0) return true;
    return std::any_of(m_jobs.begin(), m_jobs.end(),
                       [](const auto& entry) { return entry.second.state != State::Done; });
}

void PictureDecoder::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stop || !m_gathers.empty() || !m_queue.empty(); });
        if (m_stop) return;
        if (m_gathers.empty()) {
            RunQueued(lock);
            continue;
        }
        // Gathering first: it finds the work that keeps every worker busy.
        Gather gather = std::move(m_gathers.front());
        m_gathers.pop_front();
        const std::uint64_t drops = m_drops;
        ++m_gathering;
        lock.unlock();
        const std::vector<std::string> paths = gather();
        lock.lock();
        --m_gathering;
        if (drops == m_drops) QueueLocked(paths);
        m_work.notify_all();
    }
}

bool PictureDecoder::RunQueued(std::unique_lock<std::mutex>& lock) {
    while (!m_queue.empty()) {
        const std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        auto it = m_jobs.find(path);
        if (it == m_jobs.end() || it->second.state != State::Queued) continue;
        it->second.state = State::Running;
        const std::uint64_t ticket = it->second.ticket;
        lock.unlock();
        Result result = Decode(path);
        lock.lock();
        it = m_jobs.find(path);
        if (it != m_jobs.end() && it->second.ticket == ticket) {
            it->second.state = State::Done;
            it->second.result = std::move(result);
        }
        m_done.notify_all();
        // A dropped result is freed here, under the lock: rare, and only its pixels.
        return true;
    }
    return false;
}

PictureDecoder::Result PictureDecoder::Decode(const std::string& path) const {
    Result result;
    result.file = PictureFile(m_contentDir, path);
    if (!result.file.empty()) DecodeImageFile(result.file, result.pixels, result.error);
    return result;
}

}  // namespace Engine
