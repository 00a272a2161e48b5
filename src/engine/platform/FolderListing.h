#pragma once
// Listing content folders. A link that loops, a link to nothing or an entry that cannot be
// read is reported and the listing goes on: one bad entry never stops the rest or throws.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct FolderProblem {
    std::string path;  // relative to the listed folder, '/'-separated; empty for the folder
    std::string what;
};

struct FolderListing {
    std::vector<std::string> files;  // plain files (and links to them), relative, in order
    std::vector<FolderProblem> problems;
};

// With `recursive`, subfolders are listed too, linked ones included, except a link back to
// a folder the walk is already inside.
FolderListing ListFiles(const std::filesystem::path& folder, bool recursive);

}  // namespace Engine
