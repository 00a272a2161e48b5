/*
 * Builds the location prefix that problem messages carry, and walks reference paths from a list of
 * roots down to one object.
 */
#include "engine/scene/LoadContext.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

std::string LoadContext::Where() const {
    std::string w = m_file + ": " + (objectPath.empty() ? std::string("(scene)") : objectPath);
    if (!field.empty()) w += ": " + field;
    return w;
}

void LoadContext::Problem(std::string_view what) {
    problems.push_back(Where() + ": " + std::string(what));
}

SceneObject* ResolvePath(std::string_view path, const std::vector<SceneObject*>& roots) {
    if (!path.empty() && path.front() == '@') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (SceneObject* r : roots) {
        if (r->name != root) continue;
        if (slash == std::string_view::npos) return r;
        // Roots may share a name, so when the rest of the path is missing below this one, the
        // search goes on to the next match.
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace Engine
