#pragma once
// Scene-object helpers: activation checks, child walks, cloning templates and creating
// objects.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Yamble::Core {

struct SceneObjectExt {
    using SceneObject = Engine::SceneObject;
    // Returns whether to descend into the object it was given.
    using ChildVisitor = std::function<bool(SceneObject&)>;

    // Runs the callback only while the object is active in the hierarchy.
    static void ExecOnActive(const SceneObject& obj, const std::function<void()>& callback);
    // False when either is missing.
    static bool Same(const SceneObject* a, const SceneObject* b);

    template <class T>
    static bool HasComponent(const SceneObject& obj) {
        return obj.GetComponent<T>() != nullptr;
    }

    // Every direct child, from the last to the first; they go at the end of the frame.
    static void DestroyChildren(SceneObject& obj);
    // Each direct child in order, descending into those for which the visitor returns true.
    static void IterateChildren(SceneObject& obj, const ChildVisitor& shouldRecursive);
    // The object itself first (its answer is ignored), then its children as above.
    static void IterateSelfAndChildren(SceneObject& obj, const ChildVisitor& shouldRecursive);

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
