#pragma once
// A drop target that shows what arrived: its picture fades in while the piece pours or
// drops, then the target is done.
#include <functional>
#include <memory>

#include "engine/ui/Image.h"
#include "yamble/food/YFGameIngredTargetBase.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Food {

class YFGameFadeTarget : public YFGameIngredTargetBase {
  public:
    Engine::Ref<Engine::Image> imgContent;
    float fadeDuration = 1;
    float toAlpha = 1;

    void InitMixTarget(YFGameIngredContainer& container) override;
    void UpdateMixTarget(float dt) override;
    void OnDragItemReact(YFGameDraggableItem& d, std::function<void()> onDone) override;

    template <class F>
    static void Describe(F& f) {
        YFGameIngredTargetBase::Describe(f);
        f.Field("imgContent", &YFGameFadeTarget::imgContent);
        f.Field("fadeDuration", &YFGameFadeTarget::fadeDuration);
        f.Field("toAlpha", &YFGameFadeTarget::toAlpha);
    }

  private:
    void SetAlpha(float t);
    void HandleFadeDone();

    std::unique_ptr<Tween::InterpolationFloat> _twFade;
    std::function<void()> _onDone;
};

}  // namespace Yamble::Food
