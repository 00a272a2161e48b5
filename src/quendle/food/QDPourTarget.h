#pragma once
// A place in the mixing bowl where an ingredient shows once it is in: its picture is clear
// until a piece pours or drops onto it, then fades in, and the target is done.
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/food/YFGameIngredTargetBase.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDPourTarget : public Yamble::Food::YFGameIngredTargetBase {
  public:
    float pourDuration = 1;  // seconds of the fade-in
    float toAlpha = 1;       // the picture's alpha once in

    void InitMixTarget(Yamble::Food::YFGameIngredContainer& container) override;
    void UpdateMixTarget(float dt) override;
    void OnDragItemReact(Yamble::Food::YFGameDraggableItem& item,
                         std::function<void()> onDone) override;

    template <class F>
    static void Describe(F& f) {
        YFGameIngredTargetBase::Describe(f);
        f.Field("pourDuration", &QDPourTarget::pourDuration);
        f.Field("toAlpha", &QDPourTarget::toAlpha);
    }

  private:
    void SetAlpha(float alpha);

    Engine::Ref<Engine::Image> _img;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twPour;
};

}  // namespace Quendle::Food
