#pragma once
// An object of a scene: name, activation, parent, ordered children, owned components and one
// UI rect. Lookups on an object and its descendants walk depth first in sibling order, the
// object itself first.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Scene;
struct ComponentType;

class SceneObject : public Lifetime {
  public:
    explicit SceneObject(std::string name = "Object");
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    std::string name;
    RectTransform rect{*this};

    bool ActiveSelf() const { return m_activeSelf; }
    void SetActive(bool active) { m_activeSelf = active; }
    bool ActiveInHierarchy() const;

    SceneObject* Parent() const { return m_parent; }
    Scene* GetScene() const { return m_scene; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    SceneObject* Child(std::size_t i) const { return m_children[i].get(); }
    std::size_t ChildCount() const { return m_children.size(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(SiblingCount()) - 1); }

    // Creates a child at the end of the children.
    SceneObject& CreateChild(std::string childName);
    // Moves this object under `parent` (null: a root of its scene). With keepWorld the world
    // position, rotation and scale stay; otherwise the local values stay.
    void SetParent(SceneObject* parent, bool keepWorld = false);
    // A child path like "Pages/Mix/Bowl" ("Content/#2": the third child of Content); null
    // when there is none.
    SceneObject* Find(std::string_view path) const;
    std::string Path() const;  // "Root/Child/Grandchild"

    // Wakes every component of the subtree (after a loader or clone built it).
    void WakeAll();
    // Marks the subtree as being built: components added now wait for WakeAll.
    void SetBuilding();
    // Calls OnDestroy on every component of the subtree, children first.
    void NotifyDestroy();

    // Deferred: the object goes at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), typeid(T));
        return ref;
    }
    Component& AddComponent(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Deferred like Destroy(): OnDestroy runs and the component goes at the end of the frame;
    // lookups stop finding it at once.
    void DestroyComponent(Component& component);
    // Called by the scene manager at the end of the frame.
    void RemoveComponent(const Component& component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const SceneObject& o) {
            for (auto& c : o.m_components)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Depth first in sibling order, this object first; inactive subtrees are skipped unless
    // asked for. The visitor returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !m_activeSelf) return true;
        if (!visit(*this)) return false;
        for (auto& child : m_children)
            if (!child->Walk(includeInactive, visit)) return false;
        return true;
    }

  private:
    const SceneObject* FindChild(std::string_view part) const;
    friend class Scene;
    friend class SceneManager;
    // Takes this object out of its parent's children or its scene's roots.
    std::unique_ptr<SceneObject> ReleaseFromOwner();
    void Attach(std::unique_ptr<Component> c, std::type_index type);
    std::size_t SiblingCount() const;
    std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;
    void SetSceneRecursive(Scene* scene);

    bool m_activeSelf = true;
    bool m_destroyed = false;
    bool m_awake = true;  // false while a loader or clone is still building the object
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

}  // namespace Engine
