/*
 * Subscribes to the controller's start event and switches objects for each model that names the
 * started id, or that has toggleIfOtherwise set.
 */
#include "yamble/anim/YAnimatorActivator.h"

#include <algorithm>

#include "yamble/anim/YAnimController.h"

namespace Yamble::Anim {

namespace {
void SetActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (Engine::SceneObject* obj = o.Get()) obj->SetActive(active);
}
}  // namespace

void YAnimatorActivator::InitAnimator(YAnimController& controller) {
    controller.OnAnimStart.Add(*this, [this](const std::string& animId) { OnAnimStart(animId); });
}

void YAnimatorActivator::OnAnimStart(const std::string& animId) {
    for (const Model& model : models) {
        const bool named =
            std::find(model.animIds.begin(), model.animIds.end(), animId) != model.animIds.end();
        if (!named && !model.toggleIfOtherwise) continue;
        // An unnamed id gets here only through toggleIfOtherwise and reverses both lists. An
        // object in both lists ends as the hide list says.
        SetActive(model.showObjects, named);
        SetActive(model.hideObjects, !named);
    }
}

}  // namespace Yamble::Anim
