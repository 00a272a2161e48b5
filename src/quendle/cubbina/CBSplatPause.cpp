#include "quendle/cubbina/CBSplatPause.h"

#include "engine/scene/SceneObject.h"
#include "yamble/arcade/YArcShootGameController.h"

namespace Quendle::Cubbina {

void CBSplatPause::InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) {
    gc.IsPaused.Subscribe(*this, [this](bool paused) { ShowPaused(paused); });
    gc.OnEndGame.Add(*this, [this] {
        if (Engine::Image* btn = btnPause.Get()) btn->Object().SetActive(false);
    });
    ShowPaused(gc.IsPaused.Value);
    Engine::Image* btn = btnPause.Get();
    if (!btn) return;
    _tweener.emplace(std::shared_ptr<Yamble::Tween::ITween>(
        Yamble::Tween::Tweener::Pulse(btn->Object(), kPulseScale, kPulseDuration, 1)));
    _tapHandler.emplace(btn->Object(), [this, &gc](Engine::Vec2) { OnTap(gc); });
}

// Elements stand still while paused, so a pulse started by pausing plays on resuming.
void CBSplatPause::UpdateGameElement(float dt) {
    if (_tweener) _tweener->Update(dt);
}

// A tap during the pulse lets it run on, so the button never stays enlarged.
void CBSplatPause::OnTap(Yamble::ArcadeShooting::YArcShootGameController& gc) {
    gc.TogglePause();
    if (_tweener && !_tweener->IsPlaying()) _tweener->Play(nullptr);
}

void CBSplatPause::ShowPaused(bool paused) {
    if (Engine::Image* btn = btnPause.Get()) btn->sprite = paused ? spritePlay : spritePause;
    if (Engine::Image* overlay = imgOverlay.Get()) overlay->Object().SetActive(paused);
}

}  // namespace Quendle::Cubbina
