/*
 * Compares, clears, clones and creates scene objects, handing new ones back by reference and using
 * the active scene's root when creation gets no parent.
 */
#include "yamble/extensions/SceneObjectExt.h"

#include "engine/app/Runtime.h"
#include "engine/scene/Clone.h"

namespace Yamble::Core {

using Engine::SceneObject;

bool SceneObjectExt::Same(const SceneObject* a, const SceneObject* b) {
    return a && b && a == b;
}

void SceneObjectExt::DestroyChildren(SceneObject& obj) {
    // Counting down keeps the indices still to come valid even if a child were to leave the list.
    for (std::size_t i = obj.ChildCount(); i-- > 0;) obj.Child(i)->Destroy();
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
