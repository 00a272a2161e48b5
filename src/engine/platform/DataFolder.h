#pragma once
// The app's data folder. Writes go to a temporary file that is renamed over the target, so
// a crash during a save never leaves a half-written file; the temporaries such a crash leaves
// are cleared away when the folder is next opened.
//
// Saved data is never lost to a fault of the device: a file the run could not read, or a
// damaged one that could not be kept aside, is left alone for the rest of the run (writing or
// removing it is refused and logged), and a later run reads it again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileText.h"

namespace Engine {

class Log;

class DataFolder {
  public:
    // Also makes a write over the file-size limit fail instead of killing the process.
    DataFolder(std::string root, Log& log);

    const std::string& Root() const { return m_root; }
    // A bare file name inside the folder; names with separators or ".." are refused (empty).
    std::string PathOf(std::string_view fileName) const;

    bool Exists(std::string_view path) const;
    // The bytes; nothing when the file is missing or cannot be read (logged).
    std::optional<std::string> Read(std::string_view path) const;
    // Tells a missing file from one that is there but cannot be read; logs nothing.
    FileRead ReadOrWhy(std::string_view path) const;
    // False when the save failed (logged once while it keeps failing the same way); the file
    // then holds what it held. `durable` false leaves out the syncs: for caches, whose files
    // are checked when read.
    bool WriteAtomic(std::string_view path, std::string_view content, bool durable = true) const;
    bool Remove(std::string_view path) const;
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
    void RemoveOldAsides(std::string_view path, std::vector<unsigned long long> numbers) const;

    std::string m_root;
    Log& m_log;
    std::vector<Untouchable> m_untouchable;
    mutable std::vector<Failing> m_failing;  // kept by saves, so that each failure is told once
};

}  // namespace Engine
