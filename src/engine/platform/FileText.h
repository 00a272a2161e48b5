#pragma once
// Reading a whole file. A folder opens like a file and reads as nothing, so it would pass for
// an empty file: only plain files are read. A file that is there but cannot be read is told
// apart from one that is not there, so saved data is never taken for missing because the
// device was busy.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct FileRead {
    enum class Outcome {
        Read,      // `bytes` holds the whole file
        Missing,   // no such file
        NotAFile,  // something else has the name: a folder, a pipe, a device
        Failed,    // the file is there but opening or reading it failed; `error` says why
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    int error = 0;  // the errno of the step that failed
};

// Opens and reads the whole file. An open interrupted or told to try again is retried a few
// times before it counts as failed.
FileRead ReadWholeFileOrWhy(const std::filesystem::path& path);

// The file's bytes; nothing when it is missing, not a plain file, or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Every open for reading goes through this call (::open unless replaced), so tests can make
// an open fail the way a busy or broken device does. An empty call restores ::open.
using OpenCall = std::function<int(const char* path, int flags)>;
void ReplaceOpenCall(OpenCall call);

}  // namespace Engine
