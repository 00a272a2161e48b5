#pragma once
// An on/off button (the menu's music button): shrinks while pressed, and a tap that ends
// inside flips IsOn and shows the picture of the new state. The designer's picture is the
// one of the initial state, on.
#include "engine/resources/Resources.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/core/YObservable.h"
#include "yamble/ui/touch/YTappable.h"

namespace Quendle {

class QDBtnToggle : public Yamble::UI::YTappable {
  public:
    static constexpr float kPressScale = 0.95f;

    Yamble::Core::YObservable<bool> IsOn{true};
    Engine::SpritePtr spriteOn;
    Engine::SpritePtr spriteOff;

    void InitTappable(Engine::Camera* camera) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("spriteOn", &QDBtnToggle::spriteOn);
        f.Field("spriteOff", &QDBtnToggle::spriteOff);
    }

  private:
    void SetScale(float s);
    void Toggle();

    Engine::Ref<Engine::Image> _img;
};

}  // namespace Quendle
