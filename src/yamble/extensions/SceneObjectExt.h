#pragma once
// Scene-object helpers: activation checks, child walks, cloning templates and creating
// objects.
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Yamble::Core {

struct SceneObjectExt {
    using SceneObject = Engine::SceneObject;

    // Runs the callback only while the object is active in the hierarchy. The callbacks of
    // these helpers are template parameters: game code calls them every frame, and wrapping a
    // lambda in a std::function could allocate each time.
    template <class F>
    static void ExecOnActive(const SceneObject& obj, F&& callback) {
        if (obj.ActiveInHierarchy()) callback();
    }
    // False when either is missing.
    static bool Same(const SceneObject* a, const SceneObject* b);

    template <class T>
    static bool HasComponent(const SceneObject& obj) {
        return obj.GetComponent<T>() != nullptr;
    }
    // Its T, when it has one, goes at the end of the frame (lookups miss it at once).
    template <class T>
    static void DestroyComponent(SceneObject& obj) {
        if (T* t = obj.GetComponent<T>()) obj.DestroyComponent(*t);
    }

    // Every direct child, from the last to the first; they go at the end of the frame.
    static void DestroyChildren(SceneObject& obj);
    // Each direct child in order, descending into those for which the visitor returns true.
    template <class F>
    static void IterateChildren(SceneObject& obj, F&& shouldRecursive) {
        // By index, so a visitor that adds children does not invalidate the walk.
        for (std::size_t i = 0; i < obj.ChildCount(); ++i) {
            SceneObject& child = *obj.Child(i);
            if (shouldRecursive(child)) IterateChildren(child, shouldRecursive);
        }
    }
    // The object itself first (its answer is ignored), then its children as above.
    template <class F>
    static void IterateSelfAndChildren(SceneObject& obj, F&& shouldRecursive) {
        shouldRecursive(obj);
        IterateChildren(obj, shouldRecursive);
    }

    // A copy of the template under `parent` (a root of the active scene when null) with the
    // template's local placement, renamed when `name` is not empty.
    static SceneObject& Clone(const SceneObject& tmpl, SceneObject* parent,
                              std::string_view name = {});
    // The clone's T; null when it has none.
    template <class T>
    static T* Clone(const SceneObject& tmpl, SceneObject* parent, std::string_view name = {}) {
        return Clone(tmpl, parent, name).GetComponent<T>();
    }

    // A new empty object under `parent` (a root of the active scene when null).
    static SceneObject& CreateSceneObject(std::string name, SceneObject* parent);
};

}  // namespace Yamble::Core
