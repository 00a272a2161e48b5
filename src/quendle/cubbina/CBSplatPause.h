#pragma once
// The pause button and the overlay shown while paused. The button shows "play" while paused
// and "pause" otherwise, pulses when tapped, and goes when play ends.
#include <optional>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/arcade/IGameElement.h"
#include "yamble/tween/components/Tweener.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Quendle::Cubbina {

class CBSplatPause : public Engine::Component, public Yamble::ArcadeShooting::IGameElement {
  public:
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseDuration = 0.1f;

    Engine::Ref<Engine::Image> btnPause;
    Engine::SpritePtr spritePlay;
    Engine::SpritePtr spritePause;
    Engine::Ref<Engine::Image> imgOverlay;

    void InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) override;
    void UpdateGameElement(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("btnPause", &CBSplatPause::btnPause);
        f.Field("spritePlay", &CBSplatPause::spritePlay);
        f.Field("spritePause", &CBSplatPause::spritePause);
        f.Field("imgOverlay", &CBSplatPause::imgOverlay);
    }

  private:
    void ShowPaused(bool paused);
    void OnTap(Yamble::ArcadeShooting::YArcShootGameController& gc);

    std::optional<Yamble::Tween::Tweener> _tweener;
    std::optional<Yamble::UI::CTapHandler> _tapHandler;
};

}  // namespace Quendle::Cubbina
