/*
 * Builds its controller on the first Update instead of in a set-up call, then starts and advances
 * the animation in that same call.
 */
#include "quendle/common/QDAutoPlayAnim.h"

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Quendle {

void QDAutoPlayAnim::Update(float dt) {
    if (!_animController) {
        _animController.emplace(Object().GetComponent<Engine::Image>(),
                                std::vector<Yamble::Anim::AnimData>{data});
        _animController->Play(data.id);
    }
    _animController->Update(dt);
}

}  // namespace Quendle
