#pragma once
// Showcase piece of the food test scene: a drop target that shows what arrived. Its picture
// fades in while the piece pours or drops, then the target is done.
#include <functional>

#include "engine/ui/Image.h"
#include "yamble/food/YFGameIngredTargetBase.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace App::Showcase {

class YFGameFadeTarget : public Yamble::Food::YFGameIngredTargetBase {
  public:
    Engine::Ref<Engine::Image> imgContent;
    float fadeDuration = 1;
    float toAlpha = 1;

    void InitMixTarget(Yamble::Food::YFGameIngredContainer& container) override;
    void UpdateMixTarget(float dt) override;
    void OnDragItemReact(Yamble::Food::YFGameDraggableItem& d,
                         std::function<void()> onDone) override;

    template <class F>
    static void Describe(F& f) {
        YFGameIngredTargetBase::Describe(f);
        f.Field("imgContent", &YFGameFadeTarget::imgContent);
        f.Field("fadeDuration", &YFGameFadeTarget::fadeDuration);
        f.Field("toAlpha", &YFGameFadeTarget::toAlpha);
    }

  private:
    void SetAlpha(float t);

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _fade;
};

}  // namespace App::Showcase
