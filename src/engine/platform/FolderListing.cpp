/*
 * Walks a folder depth first, gathers plain files and problems in one `Walk`, then sorts both.
 * `Folder` lists one folder and hands its entries to `Entry`, which records a file or calls
 * `Folder` again for a subfolder. The file system calls report through error codes, so a failure
 * becomes a problem and the walk goes on.
 */
#include "engine/platform/FolderListing.h"

#include <algorithm>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Walk {
    bool recursive;
    FolderListing out;
    std::vector<fs::path> inside;  // the real paths of the folders being listed

    // A folder that holds one being listed would list itself again, without end.
    bool Holds(const fs::path& real) const {
        // True when `real` is a leading part of a path in `inside`, compared by whole components:
        // while inside `/a/b`, a link to `/a` or `/a/b` is refused, but one to `/a/bc` is
        // followed.
        return std::any_of(inside.begin(), inside.end(), [&](const fs::path& in) {
            return std::mismatch(real.begin(), real.end(), in.begin(), in.end()).first ==
                   real.end();
        });
    }

    void Folder(const fs::path& dir, const std::string& rel);
    void Entry(const fs::directory_entry& entry, const std::string& rel);
    void Problem(const std::string& rel, std::string what) {
        out.problems.push_back({rel, std::move(what)});
    }
};

void Walk::Folder(const fs::path& dir, const std::string& rel) {
    std::error_code ec;
    fs::path real = fs::canonical(dir, ec);
    if (ec) return Problem(rel, "cannot be listed: " + ec.message());
    if (Holds(real)) return Problem(rel, "links back to a folder that holds it; not followed");
    inside.push_back(std::move(real));
    fs::directory_iterator it(dir, ec);
    // A failed step sets `ec` and ends the loop; entries found before it are kept.
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        Entry(*it, rel.empty() ? it->path().filename().string()
                               : rel + "/" + it->path().filename().string());
    if (ec) Problem(rel, "cannot be listed: " + ec.message());
    inside.pop_back();
}

void Walk::Entry(const fs::directory_entry& entry, const std::string& rel) {
    std::error_code ec;
    const fs::file_status status = entry.status(ec);  // through links
    // Tested before `ec`, since a missing target may set that as well.
    if (status.type() == fs::file_type::not_found) {
        std::error_code linkEc;
        const fs::path target = fs::read_symlink(entry.path(), linkEc);
        if (!linkEc) Problem(rel, "a link to nothing ('" + target.string() + "')");
        return;  // otherwise it went away while being listed
    }
    if (ec) return Problem(rel, "cannot be read: " + ec.message());
    if (status.type() == fs::file_type::regular)
        out.files.push_back(rel);
    else if (status.type() == fs::file_type::directory && recursive)
        Folder(entry.path(), rel);
}

}  // namespace

FolderListing ListFiles(const fs::path& folder, bool recursive) {
    Walk walk{recursive, {}, {}};
    walk.Folder(folder, "");
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(walk.out.files.begin(), walk.out.files.end());
    std::sort(walk.out.problems.begin(), walk.out.problems.end(),
              [](const FolderProblem& a, const FolderProblem& b) { return a.path < b.path; });
    return std::move(walk.out);
}

}  // namespace Engine
