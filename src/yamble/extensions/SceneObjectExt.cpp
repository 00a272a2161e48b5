#include "yamble/extensions/SceneObjectExt.h"

#include "engine/app/Runtime.h"
#include "engine/scene/Clone.h"

namespace Yamble::Core {

using Engine::SceneObject;

void SceneObjectExt::ExecOnActive(const SceneObject& obj, const std::function<void()>& callback) {
    if (obj.ActiveInHierarchy()) callback();
}

bool SceneObjectExt::Same(const SceneObject* a, const SceneObject* b) {
    return a && b && a == b;
}

void SceneObjectExt::DestroyChildren(SceneObject& obj) {
    for (std::size_t i = obj.ChildCount(); i-- > 0;) obj.Child(i)->Destroy();
}

void SceneObjectExt::IterateChildren(SceneObject& obj, const ChildVisitor& shouldRecursive) {
    // By index, so a visitor that adds children does not invalidate the walk.
    for (std::size_t i = 0; i < obj.ChildCount(); ++i) {
        SceneObject& child = *obj.Child(i);
        if (shouldRecursive(child)) IterateChildren(child, shouldRecursive);
    }
}

void SceneObjectExt::IterateSelfAndChildren(SceneObject& obj, const ChildVisitor& shouldRecursive) {
    shouldRecursive(obj);
    IterateChildren(obj, shouldRecursive);
}

SceneObject& SceneObjectExt::Clone(const SceneObject& tmpl, SceneObject* parent,
                                   std::string_view name) {
    SceneObject& copy = Engine::Instantiate(tmpl, parent);
    if (!name.empty()) copy.name = std::string(name);
    return copy;
}

SceneObject& SceneObjectExt::CreateSceneObject(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return Engine::Runtime::Current().scenes.Active().CreateRoot(std::move(name));
}

}  // namespace Yamble::Core
