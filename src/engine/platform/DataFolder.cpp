#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileText.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr int kMaxAsideTries = 1000;

bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

}  // namespace

std::string DataFolder::PathOf(std::string_view fileName) const {
    const bool bad = fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos ||
                     fileName.find("..") != std::string_view::npos ||
                     fileName.find('\0') != std::string_view::npos;
    if (bad) {
        m_log.Error("data file name refused: \"" + std::string(fileName) + "\"");
        return {};
    }
    return m_root + "/" + std::string(fileName);
}

bool DataFolder::Exists(std::string_view path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::path(path), ec);
}

std::optional<std::string> DataFolder::Read(std::string_view path) const {
    if (!Exists(path)) return std::nullopt;
    std::optional<std::string> content = ReadWholeFile(fs::path(path));
    if (!content) m_log.Error("cannot read data file " + std::string(path));
    return content;
}

bool DataFolder::WriteAtomic(std::string_view path, std::string_view content) const {
    if (path.empty()) return false;
    const fs::path target{path};
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = std::string(path) + ".tmp-" + std::to_string(::getpid());

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_log.Error("cannot save " + std::string(path) + ": " + ErrnoText());
        return false;
    }
    std::string problem;
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) problem = ErrnoText();
    if (::close(fd) != 0 && problem.empty()) problem = ErrnoText();
    if (problem.empty() && ::rename(temp.c_str(), target.c_str()) != 0) problem = ErrnoText();
    if (!problem.empty()) {
        m_log.Error("cannot save " + std::string(path) + ": " + problem);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}

bool DataFolder::Remove(std::string_view path) const {
    std::error_code ec;
    const bool removed = !path.empty() && fs::remove(fs::path(path), ec);
    if (ec) m_log.Error("cannot remove " + std::string(path) + ": " + ec.message());
    return removed;
}

std::string DataFolder::KeepAside(std::string_view path) const {
    if (!Exists(path)) return {};
    for (int n = 1; n <= kMaxAsideTries; ++n) {
        const std::string aside = std::string(path) + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(aside, ec) || ec) continue;
        if (::rename(std::string(path).c_str(), aside.c_str()) != 0) break;
        m_log.Warning("damaged file kept aside as " + aside);
        return aside;
    }
    m_log.Error("cannot keep damaged file " + std::string(path) + " aside");
    return {};
}

}  // namespace Engine
