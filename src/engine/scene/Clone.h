#pragma once
// Cloning a template: the designer-field values, rects and active flags of the whole subtree
// are copied; private runtime state starts fresh; references that point inside the subtree
// are remapped to the copy's own objects, references outside stay. The copy is woken (Awake)
// before it is returned.
#include "engine/scene/SceneObject.h"

namespace Engine {

class Scene;

// The copy becomes the last child of `parent`, or a root of the active scene when parent is
// null. Its local placement is the template's.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);

}  // namespace Engine
