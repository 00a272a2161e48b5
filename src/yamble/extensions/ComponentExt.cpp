#include "yamble/extensions/ComponentExt.h"

namespace Yamble::Core {

bool ComponentExt::Same(const Engine::Component* a, const Engine::Component* b) {
    return a && b && &a->Object() == &b->Object();
}

}  // namespace Yamble::Core
