/*
 * Collects the strings in a scene's JSON that have the form of a resource path, following the
 * template files it names. Each call works on a Gathering of its own, so calls share no state. Its
 * stack holds pointers into the caller's JSON and into the template files it has read, so both
 * must stay in place until Walk ends.
 */
#include "engine/scene/ScenePictures.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/platform/FileText.h"
#include "engine/resources/Resources.h"

namespace Engine {

using nlohmann::json;

namespace {

// With exceptions off, text that is not JSON comes back as a discarded value, which the callers
// test for.
json ParseFile(const std::string& file) {
    return json::parse(ReadWholeFile(file).value_or(""), nullptr, false, true);
}

class Gathering {
  public:
    explicit Gathering(const std::string& contentDir) : m_contentDir(contentDir) {}

    // Walks with a stack of its own, templates included: a hostile file may nest deeper
    // than any call stack.
    void Walk(const json& root) {
        m_stack.push_back(&root);
        while (!m_stack.empty()) {
            const json& j = *m_stack.back();
            m_stack.pop_back();
            if (j.is_string()) {
                Candidate(j.get_ref<const std::string&>());
            } else if (j.is_object() || j.is_array()) {
                // Pushed in reverse so that values are popped in file order: [a, b] pushes b, then
                // a, and a is looked at first.
                for (auto it = j.rbegin(); it != j.rend(); ++it) m_stack.push_back(&*it);
                if (auto t = j.find("template"); j.is_object() && t != j.end() && t->is_string())
                    Template(t->get_ref<const std::string&>());
            }
        }
    }

    std::vector<std::string> found;

  private:
    void Candidate(const std::string& s) {
        // The search for "/" also rejects the empty string, on which front() would not be allowed.
        // "play" is dropped, while "sprites/ui/play" goes on to the other tests.
        if (s.find('/') == std::string::npos || s.front() == '@' || !IsSafeResourcePath(s)) return;
        if (m_seen.insert(s).second) found.push_back(s);
    }

    // Template files are read once each, which also ends a template that names itself.
    void Template(const std::string& path) {
        if (!IsSafeResourcePath(path)) return;
        const std::string file = m_contentDir + "/" + path + ".object.json";
        if (!m_templates.insert(file).second) return;
        const json& object = m_files.emplace_back(ParseFile(file));
        // Lands on top of the stack, so the template's content is walked before the other values
        // of the object that names it.
        if (!object.is_discarded()) m_stack.push_back(&object);
    }

    const std::string& m_contentDir;
    std::vector<const json*> m_stack;
    std::deque<json> m_files;  // the templates read; a deque keeps them where the stack points
    std::unordered_set<std::string> m_seen;
    std::unordered_set<std::string> m_templates;
};

}  // namespace

std::vector<std::string> ScenePictures(const json& scene, const std::string& contentDir) {
    Gathering g(contentDir);
    g.Walk(scene);
    // A member of a local object is not moved out on return by itself; without std::move the list
    // would be copied.
    return std::move(g.found);
}

std::vector<std::string> ScenePicturesOfFile(const std::string& sceneFile,
                                             const std::string& contentDir) {
    const json scene = ParseFile(sceneFile);
    return scene.is_discarded() ? std::vector<std::string>() : ScenePictures(scene, contentDir);
}

}  // namespace Engine
