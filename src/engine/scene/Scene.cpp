/*
 * Holds root objects in an ordered list of owning pointers, taking them in through AdoptRoot and
 * handing them back through ReleaseRoot.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

Scene::~Scene() {
    m_roots.clear();
}

SceneObject& Scene::CreateRoot(std::string name) {
    auto obj = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *obj;
    AdoptRoot(std::move(obj));
    return ref;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> obj, int index) {
    obj->m_parent = nullptr;
    obj->SetSceneRecursive(this);
    // A negative index or one at or past the end appends; index 1 of three roots makes the object
    // the second.
    if (index < 0 || index >= int(m_roots.size()))
        m_roots.push_back(std::move(obj));
    else
        m_roots.insert(m_roots.begin() + index, std::move(obj));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& obj) {
    auto it =
        std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == &obj; });
    // An object that is not a root here gives null and leaves the list unchanged; otherwise the
    // caller becomes the owner.
    if (it == m_roots.end()) return nullptr;
    auto owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

std::vector<SceneObject*> Scene::RootPointers() const {
    std::vector<SceneObject*> out;
    for (auto& r : m_roots) out.push_back(r.get());
    return out;
}

SceneObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '@') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (auto& r : m_roots) {
        if (r->name != root) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::DestroyAll() {
    // All roots are notified before the first is deleted, so OnDestroy code can still reach the
    // other roots.
    for (auto& r : m_roots) r->NotifyDestroy();
    m_roots.clear();
}

}  // namespace Engine
