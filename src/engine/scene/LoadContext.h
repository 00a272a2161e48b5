#pragma once
// What reading designer data needs: where we are (for messages), the problems found so far,
// and the references that can only be resolved once every object of the scene exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Resources;

struct PendingRef {
    std::string path;                          // "@Root/Child"
    std::string where;                         // "file: object path: field"
    std::string expected;                      // the type named in messages
    std::function<bool(SceneObject*)> assign;  // false: the target lacks the expected type
};

class LoadContext {
  public:
    LoadContext(std::string file, Resources* resources)
        : m_file(std::move(file)), m_resources(resources) {}

    // "file: object path: field: problem"
    void Problem(std::string_view what);
    std::string Where() const;

    const std::string& File() const { return m_file; }
    Resources* GetResources() const { return m_resources; }

    std::string objectPath;
    std::string field;
    bool checkOnly = false;  // the scene checker: pictures are decoded and let go, nothing kept
    int depth = 0;           // of the object being built below its root
    std::vector<std::string> problems;
    std::vector<PendingRef> refs;

  private:
    std::string m_file;
    Resources* m_resources;
};

// Resolves "@A/B/C" against the roots of a scene (the first segment names a root object).
SceneObject* ResolvePath(std::string_view path, const std::vector<SceneObject*>& roots);

}  // namespace Engine
