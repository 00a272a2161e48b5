#pragma once
// The app's data folder. Writes go to a temporary file that is renamed over the target, so
// a crash during a save never leaves a half-written file; the temporaries such a crash leaves
// are cleared away when the folder is next opened. Saves are written on a thread of their own
// (`Save`), so a frame never waits for the disk; their outcome is logged on the frame loop.
//
// Saved data is never lost to a fault of the device: a file the run could not read, or a
// damaged one that could not be kept aside, is left alone for the rest of the run (writing or
// removing it is refused and logged), and a later run reads it again.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/FileText.h"
#include "engine/platform/SaveWriter.h"

namespace Engine {

class FrameActions;
class Log;

class DataFolder {
  public:
    // Also makes a write over the file-size limit fail instead of killing the process.
    // The writer's outcomes come back through `actions`.
    DataFolder(std::string root, Log& log, FrameActions& actions);
    // Every save handed over is on disk (or failed, logged) before the folder goes.
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Root() const { return m_root; }
    // A bare file name inside the folder; names with separators or ".." are refused (empty).
    std::string PathOf(std::string_view fileName) const;

    // Reads see a save not yet written as if it were: the bytes last handed over.
    bool Exists(std::string_view path) const;
    // The bytes; nothing when the file is missing or cannot be read (logged).
    std::optional<std::string> Read(std::string_view path) const;
    // Tells a missing file from one that is there but cannot be read; logs nothing.
    FileRead ReadOrWhy(std::string_view path) const;
    // Hands the bytes to the writer thread and returns at once. False when the file is left
    // alone (logged once); a failure of the write itself is logged on a later frame, once
    // while it keeps failing the same way, and the file then holds what it held.
    bool Save(std::string_view path, std::string content);
    // Waits for the saves handed over so far and logs their outcomes; the frame loop only.
    void Flush();
    // Tests: a held writer writes nothing until released.
    void HoldWriter(bool held) { m_writer.Hold(held); }

    // The outcome of a write: what failed (empty when it was saved) and a warning.
    struct Written {
        std::string failure;
        std::string warning;
    };
    // Writes at once, on the calling thread: touches nothing of the folder, logs nothing, so
    // a worker may call it; `Report` then tells the outcome on the frame loop. `durable`
    // false leaves out the syncs: for caches, whose files are checked when read.
    static Written Write(std::string_view path, std::string_view content, bool durable);
    // False when the write failed; logs it once while it keeps failing the same way.
    bool Report(std::string_view path, const Written& written) const;
    // Writes at once and reports: false when the save failed, and the file holds what it held.
    bool WriteAtomic(std::string_view path, std::string_view content, bool durable = true) const;
    // Removing and keeping aside first let the pending saves reach the disk, in order.
    bool Remove(std::string_view path);
    // Moves a damaged file (or a folder in its place) aside under a new name and returns that
    // name; keeps the newest few such files. When it cannot be moved it is left alone, and
    // the name is empty.
    std::string KeepAside(std::string_view path);
    // Refuses, for the rest of the run, to write or remove the file; `reason` ends the log
    // line of each refusal.
    void LeaveAlone(std::string_view path, std::string reason);

  private:
    struct Untouchable {
        std::string path;
        std::string reason;
    };
    // A file whose saves fail, and the last failure logged for it.
    struct Failing {
        std::string path;
        std::string message;
    };
    const Untouchable* LeftAlone(std::string_view path) const;
    bool SaveFailed(std::string_view path, std::string message) const;  // always false
    void SaveWorked(std::string_view path) const;
    void RemoveStaleTemporaries() const;
    void ReportWritten();  // what the writer thread left in m_written
    void RemoveOldAsides(std::string_view path, std::vector<unsigned long long> numbers) const;

    std::string m_root;
    Log& m_log;
    FrameActions& m_actions;
    std::vector<Untouchable> m_untouchable;
    mutable std::vector<Failing> m_failing;  // kept by saves, so that each failure is told once
    std::mutex m_writtenMutex;
    std::vector<std::pair<std::string, Written>> m_written;  // guarded; for the frame loop
    SaveWriter m_writer;  // last: it stops (and writes what is queued) first
};

}  // namespace Engine
