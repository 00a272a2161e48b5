#pragma once
// Reading a whole file. A folder opens like a file and reads as nothing, so it would pass for
// an empty file: only plain files are read.
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The file's bytes; nothing when it is missing, not a plain file, or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace Engine
