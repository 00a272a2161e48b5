#pragma once
// A scene owns its root objects. The engine's own long-lived objects sit in a separate
// persistent scene that survives scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Scene {
  public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return m_name; }

    SceneObject& CreateRoot(std::string name);
    void AdoptRoot(std::unique_ptr<SceneObject> obj, int index = -1);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& obj);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }
    std::vector<std::unique_ptr<SceneObject>>& RootList() { return m_roots; }
    std::vector<SceneObject*> RootPointers() const;
    // "@Root/Child" or "Root/Child".
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& r : m_roots)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : m_roots)
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Tells every component it goes (OnDestroy), then deletes all objects.
    void DestroyAll();

  private:
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

}  // namespace Engine
