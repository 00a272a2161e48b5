#include "yamble/extensions/ComponentExt.h"

namespace Yamble::Core {

bool ComponentExt::Same(const Engine::Component* a, const Engine::Component* b) {
    return a && b && &a->Object() == &b->Object();
}

void ComponentExt::IterateParent(SceneObject& obj,
                                 const std::function<bool(SceneObject&)>& shouldRecursive) {
    for (SceneObject* p = obj.Parent(); p; p = p->Parent())
        if (!shouldRecursive(*p)) return;
}

}  // namespace Yamble::Core
