#pragma once
// The countdown numbers: each new whole second left shows its number, fading in and growing
// to 120 % in half a second, then "ding". The number lives on the countdown's own clock, so
// it stops with it; pausing before play hides it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "yamble/arcade/ArcadeEvents.h"
#include "yamble/arcade/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle::Cubbina {

class CBSplatTxtCountdown : public Engine::Component, public Yamble::ArcadeShooting::IGameElement {
  public:
    static constexpr float kShowDuration = 0.5f;
    static constexpr float kGrowth = 0.2f;

    void InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) override;
    void UpdateGameElement(float) override {}

  private:
    void CountDown(const Yamble::ArcadeShooting::CountingDownEv& ev);
    void ShowStep(float v);
    void SetVisible(bool visible);

    Engine::Ref<Engine::Text> _txt;
    int _cur = -1;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _tweener;
    bool _started = false;
};

}  // namespace Quendle::Cubbina
