/*
 * Opens a path without blocking, asks the open descriptor what it is, and reads it through only
 * when it is a plain file. Asking the descriptor rather than the path means the answer is about
 * the very file that is then read. Each step takes its errno before another call can change it.
 */
#include "engine/platform/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Engine {

namespace {

constexpr int kOpenTries = 4;

OpenCall& Opener() {
    static OpenCall call;
    return call;
}

int OpenOnce(const char* path) {
    // Non-blocking, so a pipe in the file's place cannot hang the start.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    return Opener() ? Opener()(path, flags) : ::open(path, flags);
}

int OpenWithRetries(const char* path) {
    int fd = -1;
    for (int i = 0; i < kOpenTries && fd < 0; ++i) {
        fd = OpenOnce(path);
        // Other errors end the tries at once; errno stays as the last open left it, for the caller
        // to report.
        if (fd < 0 && errno != EINTR && errno != EAGAIN) break;
    }
    return fd;
}

FileRead Failed(int error) {
    FileRead r;
    r.outcome = FileRead::Outcome::Failed;
    r.error = error;
    return r;
}

// Reads to the end; an error part-way leaves the bytes read so far unreported.
FileRead ReadAll(int fd) {
    FileRead r;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(errno);
        if (n == 0) break;
        r.bytes.append(buffer, std::size_t(n));
    }
    r.outcome = FileRead::Outcome::Read;
    return r;
}

}  // namespace

FileRead ReadWholeFileOrWhy(const std::filesystem::path& path) {
    const int fd = OpenWithRetries(path.c_str());
    // ENOTDIR counts as missing too: where `a` is a plain file, nothing can exist at `a/b`.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead{} : Failed(errno);
    struct stat st {};
    FileRead r;
    if (::fstat(fd, &st) != 0)
        r = Failed(errno);
    else if (S_ISREG(st.st_mode))
        r = ReadAll(fd);
    else
        r.outcome = FileRead::Outcome::NotAFile;
    ::close(fd);
    return r;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    FileRead r = ReadWholeFileOrWhy(path);
    if (r.outcome != FileRead::Outcome::Read) return std::nullopt;
    return std::move(r.bytes);
}

void ReplaceOpenCall(OpenCall call) {
    Opener() = std::move(call);
}

}  // namespace Engine
