/*
 * Finds the controllers below it, initialises each and passes updates and play requests on to
 * them. They are held through Refs and looked up on every call, so a destroyed controller is
 * skipped.
 */
#include "yamble/anim/YAnimPlayer.h"

#include "engine/scene/SceneObject.h"

namespace Yamble::Anim {

void YAnimPlayer::Awake() {
    for (YAnimController* controller : Object().GetComponentsInChildren<YAnimController>()) {
        controller->InitAnim();
        _animators.emplace_back(controller);
    }
}

void YAnimPlayer::Update(float dt) {
    for (const auto& ref : _animators)
        if (YAnimController* controller = ref.Get()) controller->UpdateAnim(dt);
}

void YAnimPlayer::PlayAnim(std::string_view id) {
    for (const auto& ref : _animators)
        if (YAnimController* controller = ref.Get()) controller->PlayAnim(id, true);
}

}  // namespace Yamble::Anim
