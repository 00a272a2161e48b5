#pragma once
// Animates the alpha of a canvas group.
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "yamble/anim/YAnimatorBase.h"

namespace Yamble::Anim {

class YAnimatorCG : public YAnimatorBase {
  public:
    void InitAnimator(YAnimController& controller) override;
    void SetInitialValue() override;

  private:
    Engine::Ref<Engine::CanvasGroup> _cg;
    float _initAlpha = 1;
};

}  // namespace Yamble::Anim
