#pragma once
// Component helpers: cloning and creating objects that carry a component, visibility, and
// lookups around a component's object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/SceneObjectExt.h"

namespace Yamble::Core {

struct ComponentExt {
    using SceneObject = Engine::SceneObject;

    static const SceneObject* LoadTemplate(std::string_view path);
    static void ReportMissingComponent(std::string_view path);

    // False when either is missing; otherwise whether both sit on the same object.
    static bool Same(const Engine::Component* a, const Engine::Component* b);

    // Clones the component's object; see SceneObjectExt::Clone.
    template <class T>
    static T* Clone(const Engine::Component& component, SceneObject* parent,
                    std::string_view name = {}) {
        return SceneObjectExt::Clone<T>(component.Object(), parent, name);
    }

    // The object template at resource path `path` (see Engine::Templates) cloned under
    // `parent`, renamed when `name` is not empty; its T, or null (and a log line) when the
    // template is missing or carries no T.
    template <class T>
    static T* CreateFromResource(std::string_view path, SceneObject* parent,
                                 std::string_view name = {}) {
        const SceneObject* tmpl = LoadTemplate(path);
        if (!tmpl) return nullptr;
        SceneObject& copy = SceneObjectExt::Clone(*tmpl, parent, name);
        T* t = copy.GetComponent<T>();
        if (!t) {
            ReportMissingComponent(path);
            copy.Destroy();
        }
        return t;
    }

    // Destroys the component (at the end of the frame) and adds a T to its object.
    template <class T>
    static T& ReplaceWith(Engine::Component& component) {
        SceneObject& obj = component.Object();
        obj.DestroyComponent(component);
        return obj.AddComponent<T>();
    }

    template <class T>
    static T& CreateComponent(SceneObject* parent, std::string name) {
        return SceneObjectExt::CreateSceneObject(std::move(name), parent).AddComponent<T>();
    }

    // `count` clones of list[0]'s object under its parent, each appended and handed to
    // onClone.
    template <class T, class F>
    static void CloneToParent(std::vector<T*>& list, int count, F&& onClone) {
        if (list.empty() || !list[0]) return;
        const SceneObject& tmpl = list[0]->Object();
        for (int i = 0; i < count; ++i) {
            T* clone = SceneObjectExt::Clone<T>(tmpl, tmpl.Parent());
            if (!clone) return;  // the type could not be cloned; the clone logged why
            list.push_back(clone);
            onClone(*clone);
        }
    }

    // Activates or deactivates the component's object.
    template <class T>
    static T& SetVisible(T& component, bool flag) {
        component.Object().SetActive(flag);
        return component;
    }

    // The Ts on the object's descendants, none of those on the object itself.
    template <class T>
    static std::vector<T*> GetComponentsWithoutSelf(const Engine::Component& component,
                                                    bool includeInactive = false) {
        const SceneObject& self = component.Object();
        std::vector<T*> found = self.GetComponentsInChildren<T>(includeInactive);
        std::erase_if(found, [&](T* t) { return &t->Object() == &self; });
        return found;
    }

    // Each T of the parent and its descendants goes to onEach, then onto the list.
    template <class T, class F>
    static void AddComponentsInChildren(std::vector<T*>& list, const SceneObject& parent,
                                        F&& onEach, bool includeInactive = false) {
        for (T* t : parent.GetComponentsInChildren<T>(includeInactive)) {
            onEach(*t);
            list.push_back(t);
        }
    }

    // Up the ancestors, nearest first, until the root or until the visitor returns false.
    template <class F>
    static void IterateParent(SceneObject& obj, F&& shouldRecursive) {
        for (SceneObject* p = obj.Parent(); p; p = p->Parent())
            if (!shouldRecursive(*p)) return;
    }
};

}  // namespace Yamble::Core
