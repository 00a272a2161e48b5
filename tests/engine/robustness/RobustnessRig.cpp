/*
 * Reads and writes the files the damage suites work on, sets up a scratch content folder, and
 * clones and runs what was loaded. The shipped files are found through the relative path content,
 * so the tests have to start in the folder that holds it. Sprites, audio and fonts are links and
 * not copies, so a write below one of them would land in the shipped files.
 */
#include "RobustnessRig.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/app/Runtime.h"
#include "engine/scene/Clone.h"

namespace fs = std::filesystem;

namespace Robustness {

std::vector<std::string> ShippedFiles(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> files;
    std::error_code ec;
    const fs::path root = fs::path("content") / folder;
    if (!fs::is_directory(root, ec)) return files;
    // With the error code overloads, a folder that cannot be walked ends the loop instead of
    // throwing.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().generic_string();
        if (it->is_regular_file() && name.ends_with(suffix))
            files.push_back(fs::relative(it->path(), "content").generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A file that cannot be opened reads as an empty string, so callers that need it have to check.
std::string ReadText(const std::string& path) {
    if (Engine::Runtime::Exists()) Engine::CurrentRun().data.Flush();  // what the writer holds
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

ScratchContent::ScratchContent(const std::string& root) : m_dir(root + "/content") {
    fs::create_directories(m_dir);
    // A relative link target would be looked up from the link's own folder, hence the absolute
    // path.
    for (const char* shared : {"sprites", "audio", "fonts"})
        fs::create_directory_symlink(fs::absolute(fs::path("content") / shared),
                                     fs::path(m_dir) / shared);
}

void ScratchContent::Write(const std::string& relative, const std::string& text) const {
    WriteText(m_dir + "/" + relative, text);
}

void CloneRootsAndRun(Testing::HeadlessRun& run) {
    // The list is taken before the first clone, so clones are not cloned in turn.
    std::vector<Engine::SceneObject*> roots = run.rt.scenes.Active().RootPointers();
    for (Engine::SceneObject* root : roots) Engine::Instantiate(*root, nullptr);
    run.Frames(1);
}

}  // namespace Robustness
