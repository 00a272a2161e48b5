#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::string_view kAsideMarker = ".corrupt-";
constexpr std::size_t kAsidesKept = 5;
constexpr int kAsideTries = 100;  // names taken between listing the folder and the move

std::string TempOf(std::string_view path) {
    return std::string(path) + std::string(kTempMarker) + std::to_string(::getpid());
}

// The number that is the whole of `text`, if it is one.
std::optional<unsigned long long> WholeNumber(std::string_view text) {
    unsigned long long n = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return n;
}

// The process that wrote a temporary file of our naming, "<name>.tmp-<pid>".
std::optional<pid_t> TemporaryOwner(std::string_view fileName) {
    const std::size_t at = fileName.rfind(kTempMarker);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const auto pid = WholeNumber(fileName.substr(at + kTempMarker.size()));
    if (!pid || *pid == 0 || *pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return pid_t(*pid);
}

// A process we may not signal still lives; only "no such process" means it is gone.
bool ProcessLives(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool IsPlainFile(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.symlink_status(ec).type() == fs::file_type::regular;
}

// The numbers of the copies of `path` kept aside so far, lowest (oldest) first.
std::vector<unsigned long long> AsideNumbers(const fs::path& path) {
    const std::string prefix = path.filename().string() + std::string(kAsideMarker);
    std::vector<unsigned long long> numbers;
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !IsPlainFile(*it)) continue;
        if (const auto n = WholeNumber(std::string_view(name).substr(prefix.size())))
            numbers.push_back(*n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string AsideName(std::string_view path, unsigned long long n) {
    return std::string(path) + std::string(kAsideMarker) + std::to_string(n);
}

// Something, plain file or not, has the name.
bool Taken(std::string_view path) {
    std::error_code ec;
    return fs::symlink_status(fs::path(path), ec).type() != fs::file_type::not_found && !ec;
}

// Moves `from` to the new name `to`, never over anything there: 0 or the errno. A file gets a
// new link first (its bytes are safe once it exists); a folder cannot be linked and is
// renamed with the no-replace flag.
int MoveToNewName(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM) return errno;
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                            : errno;
}

// The errno of the failed write, or 0. A full disk and the file-size limit both end here.
int WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        p += n;
        left -= std::size_t(n);
    }
    return 0;
}

// Makes the rename itself durable; a failure here loses nothing already written.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Why no file can be saved into `folder`, made if missing; empty when it is a folder.
std::string FolderProblem(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return {};
    const std::string name = "the data folder " + folder.string();
    if (fs::exists(fs::symlink_status(folder, ec))) return name + " is not a folder";
    fs::create_directories(folder, ec);
    return ec ? name + " cannot be made: " + ec.message() : std::string();
}

}  // namespace

DataFolder::DataFolder(std::string root, Log& log, FrameActions& actions)
    : m_root(std::move(root)), m_log(log), m_actions(actions), m_writer([this](const auto& save) {
          Written written = Write(save.path, save.bytes, true);
          std::lock_guard lock(m_writtenMutex);
          if (m_written.empty()) m_actions.Post([this] { ReportWritten(); });
          m_written.emplace_back(save.path, std::move(written));
      }) {
    // Without this the process dies of SIGXFSZ with no word; ignored, write() says EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    RemoveStaleTemporaries();
}

DataFolder::~DataFolder() {
    Flush();
}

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
    return !path.empty() && (m_writer.Pending(path) || fs::is_regular_file(fs::path(path), ec));
}

FileRead DataFolder::ReadOrWhy(std::string_view path) const {
    if (path.empty()) return {};
    if (std::optional<std::string> pending = m_writer.Pending(path))
        return {FileRead::Outcome::Read, std::move(*pending), 0};
    return ReadWholeFileOrWhy(fs::path(path));
}

std::optional<std::string> DataFolder::Read(std::string_view path) const {
    FileRead file = ReadOrWhy(path);
    if (file.outcome == FileRead::Outcome::Failed)
        m_log.Error("cannot read data file " + std::string(path) + ": " + ErrorText(file.error));
    if (file.outcome != FileRead::Outcome::Read) return std::nullopt;
    return std::move(file.bytes);
}

bool DataFolder::Save(std::string_view path, std::string content) {
    if (path.empty()) return false;
    if (const Untouchable* u = LeftAlone(path))
        return SaveFailed(path, "not saving " + std::string(path) + ": " + u->reason);
    m_writer.Push({std::string(path), std::move(content)});
    return true;
}

void DataFolder::Flush() {
    m_writer.Flush();
    ReportWritten();
}

void DataFolder::ReportWritten() {
    std::vector<std::pair<std::string, Written>> written;
    {
        std::lock_guard lock(m_writtenMutex);
        written.swap(m_written);
    }
    for (const auto& [path, outcome] : written) Report(path, outcome);
}

DataFolder::Written DataFolder::Write(std::string_view path, std::string_view content,
                                      bool durable) {
    const fs::path target{path};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (const std::string problem = FolderProblem(folder); !problem.empty())
        return {"cannot save " + std::string(path) + ": " + problem, {}};
    const std::string temp = TempOf(path);

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {"cannot save " + std::string(path) + ": the data folder " + folder.string() +
                    " takes no new file: " + ErrorText(errno),
                {}};
    int error = WriteAll(fd, content);
    if (error == 0 && durable && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return {"cannot save " + std::string(path) + ": " + ErrorText(error), {}};
    }
    if (durable && !SyncFolder(folder))
        return {{},
                "saved " + std::string(path) +
                    ", but the folder could not be synced: " + ErrorText(errno)};
    return {};
}

bool DataFolder::Report(std::string_view path, const Written& written) const {
    if (!written.failure.empty()) return SaveFailed(path, written.failure);
    if (!written.warning.empty()) m_log.Warning(written.warning);
    SaveWorked(path);
    return true;
}

bool DataFolder::WriteAtomic(std::string_view path, std::string_view content, bool durable) const {
    if (path.empty()) return false;
    if (const Untouchable* u = LeftAlone(path))
        return SaveFailed(path, "not saving " + std::string(path) + ": " + u->reason);
    return Report(path, Write(path, content, durable));
}

bool DataFolder::Remove(std::string_view path) {
    Flush();
    if (const Untouchable* u = LeftAlone(path)) {
        m_log.Error("not removing " + std::string(path) + ": " + u->reason);
        return false;
    }
    std::error_code ec;
    const bool removed = !path.empty() && fs::remove(fs::path(path), ec);
    if (ec) m_log.Error("cannot remove " + std::string(path) + ": " + ec.message());
    return removed;
}

std::string DataFolder::KeepAside(std::string_view path) {
    Flush();
    if (!Taken(path)) return {};
    std::vector<unsigned long long> numbers = AsideNumbers(fs::path(path));
    unsigned long long next = numbers.empty() ? 1 : numbers.back() + 1;
    int error = 0;
    for (int i = 0; i < kAsideTries; ++i, ++next) {
        const std::string aside = AsideName(path, next);
        error = MoveToNewName(std::string(path), aside);
        if (error == 0) {
            m_log.Warning("damaged file kept aside as " + aside);
            numbers.push_back(next);
            RemoveOldAsides(path, std::move(numbers));
            return aside;
        }
        if (error != EEXIST) break;
    }
    m_log.Error("cannot keep damaged file " + std::string(path) + " aside: " + ErrorText(error));
    LeaveAlone(path, "it is damaged and could not be kept aside, so it is left as it was");
    return {};
}

// The app saves often and a broken folder stays broken for the run: a save that keeps
// failing the same way is logged the first time only.
bool DataFolder::SaveFailed(std::string_view path, std::string message) const {
    const auto it = std::find_if(m_failing.begin(), m_failing.end(),
                                 [&](const Failing& f) { return f.path == path; });
    if (it != m_failing.end() && it->message == message) return false;
    m_log.Error(message + "; the saved file keeps what it held (said once while this lasts)");
    if (it != m_failing.end())
        it->message = std::move(message);
    else
        m_failing.push_back({std::string(path), std::move(message)});
    return false;
}

void DataFolder::SaveWorked(std::string_view path) const {
    const auto it = std::find_if(m_failing.begin(), m_failing.end(),
                                 [&](const Failing& f) { return f.path == path; });
    if (it == m_failing.end()) return;
    m_failing.erase(it);
    m_log.Info("saved " + std::string(path) + " again");
}

void DataFolder::LeaveAlone(std::string_view path, std::string reason) {
    if (!LeftAlone(path)) m_untouchable.push_back({std::string(path), std::move(reason)});
}

const DataFolder::Untouchable* DataFolder::LeftAlone(std::string_view path) const {
    for (const Untouchable& u : m_untouchable)
        if (u.path == path) return &u;
    return nullptr;
}

// A save killed between its write and its rename leaves "<name>.tmp-<pid>" behind. Only
// plain files of that naming whose writer is gone are removed.
void DataFolder::RemoveStaleTemporaries() const {
    std::error_code ec;
    for (fs::directory_iterator it(m_root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string());
        if (!owner || ProcessLives(*owner) || !IsPlainFile(*it)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            m_log.Info("removed " + it->path().string() + ", left by a save that was cut short");
    }
}

// The oldest copies go once more than a few are kept: damage that recurs must not fill the
// folder, and the latest copies say most about it.
void DataFolder::RemoveOldAsides(std::string_view path,
                                 std::vector<unsigned long long> numbers) const {
    if (numbers.size() <= kAsidesKept) return;
    std::error_code ec;
    for (std::size_t i = 0; i + kAsidesKept < numbers.size(); ++i)
        fs::remove(AsideName(path, numbers[i]), ec);
    m_log.Info("removed " + std::to_string(numbers.size() - kAsidesKept) +
               " older damaged copies of " + std::string(path));
}

}  // namespace Engine
