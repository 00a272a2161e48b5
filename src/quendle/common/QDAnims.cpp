/*
 * Hands the image and the animation list to one controller and shows the image only while
 * something plays. InitAnim must come first: until then asking for an animation does nothing.
 * UpdateAnim moves the frames on, and the end callback hides the image again.
 */
#include "quendle/common/QDAnims.h"

#include "engine/app/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Quendle {

void QDAnims::InitAnim() {
    Img.Reset(Object().GetComponent<Engine::Image>());
    // The controller gets its own copy of the list, so entries added to Anims later are unknown to
    // it.
    _animController.emplace(Img.Get(),
                            std::vector<Yamble::Anim::AnimData>(Anims.begin(), Anims.end()));
}

void QDAnims::UpdateAnim(float dt) {
    if (_animController) _animController->Update(dt);
}

void QDAnims::PlayAnim(std::string_view id) {
    Engine::Image* img = Img.Get();
    if (!_animController || !img) return;  // not set up
    img->Object().SetActive(true);
    _animId = id;
    // A Ref, not the raw pointer: the image may be gone when the animation ends.
    Engine::Ref<Engine::Image> shown(img);
    _animController->Play(id, [shown] {
        if (Engine::Image* i = shown.Get()) i->Object().SetActive(false);
    });
}

void QDAnims::PlayAnim(std::string_view id, Engine::Vec2 worldPos) {
    PlayAnim(id);
    if (Engine::Image* img = Img.Get()) img->Rect().SetPosition(worldPos);
}

void QDAnims::PlayFirstAnim() {
    if (HasFirst()) PlayAnim(Anims.front().id);
}

void QDAnims::PlayFirstAnim(Engine::Vec2 worldPos) {
    if (HasFirst()) PlayAnim(Anims.front().id, worldPos);
}

bool QDAnims::HasFirst() const {
    if (!Anims.empty()) return true;
    Engine::CurrentRun().log.Error(DebugName() + ": Anims is empty, there is no first animation");
    return false;
}

}  // namespace Quendle
