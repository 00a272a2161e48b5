/*
 * Holds the non-template parts of the component helpers: template loading and error logging go
 * through the current run, and Same compares the addresses of the two owning objects.
 */
#include "yamble/extensions/ComponentExt.h"

#include "engine/app/Runtime.h"

namespace Yamble::Core {

bool ComponentExt::Same(const Engine::Component* a, const Engine::Component* b) {
    return a && b && &a->Object() == &b->Object();
}

const Engine::SceneObject* ComponentExt::LoadTemplate(std::string_view path) {
    return Engine::CurrentRun().templates.Load(path);
}

void ComponentExt::ReportMissingComponent(std::string_view path) {
    Engine::CurrentRun().log.Error("object template " + std::string(path) +
                                   " lacks the component it was created for");
}

}  // namespace Yamble::Core
