#pragma once
// The app's data folder. Writes go to a temporary file that is renamed over the target, so
// a crash during a save never leaves a half-written file.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Log;

class DataFolder {
  public:
    DataFolder(std::string root, Log& log) : m_root(std::move(root)), m_log(log) {}

    const std::string& Root() const { return m_root; }
    // A bare file name inside the folder; names with separators or ".." are refused (empty).
    std::string PathOf(std::string_view fileName) const;

    bool Exists(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    bool WriteAtomic(std::string_view path, std::string_view content) const;
    bool Remove(std::string_view path) const;
    // Moves a damaged file aside under a new name; returns that name or empty.
    std::string KeepAside(std::string_view path) const;

  private:
    std::string m_root;
    Log& m_log;
};

}  // namespace Engine
