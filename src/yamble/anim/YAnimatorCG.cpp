/*
 * Registers alpha access for the target's canvas group and keeps the alpha found at set-up, which
 * SetInitialValue writes back. Without a canvas group nothing is registered.
 */
#include "yamble/anim/YAnimatorCG.h"

namespace Yamble::Anim {

using Engine::Vec2;

void YAnimatorCG::InitAnimator(YAnimController&) {
    _cg.Reset(GetTarget<Engine::CanvasGroup>());
    if (!_cg) return;
    _initAlpha = _cg->alpha;
    // Looked up on each call, since the group may be destroyed after set-up.
    _setters[int(FrameType::Alpha)] = [this](Vec2 v) {
        if (Engine::CanvasGroup* cg = _cg.Get()) cg->alpha = v.x;
    };
    _getters[int(FrameType::Alpha)] = [this] {
        Engine::CanvasGroup* cg = _cg.Get();
        const float a = cg ? cg->alpha : 0.0f;
        return Vec2{a, a};
    };
}

void YAnimatorCG::SetInitialValue() {
    if (Engine::CanvasGroup* cg = _cg.Get()) cg->alpha = _initAlpha;
}

}  // namespace Yamble::Anim
