#include "yamble/ui/button/CommonButton.h"

#include <utility>

namespace Yamble::UI {

CommonButton::CommonButton(Engine::SceneObject& object, std::function<void()> onTap,
                           std::shared_ptr<Tween::ITween> tween)
    : _onTap(std::move(onTap)),
      _tweener(tween ? std::move(tween)
                     : std::shared_ptr<Tween::ITween>(
                           Tween::Tweener::Pulse(object, kPulseScale, kPulseDuration, 1))),
      _tapHandler(object, [this](Engine::Vec2) { OnTap(); }) {}

// A tap during the press tween lets it run on: restarting would fast-forward a pulse to its
// peak and pulse from there, leaving the button enlarged for good. onTap runs last, from a
// copy: it may destroy the button.
void CommonButton::OnTap() {
    if (!_tweener.IsPlaying()) _tweener.Play(nullptr);
    if (!_onTap) return;
    const std::function<void()> onTap = _onTap;
    onTap();
}

}  // namespace Yamble::UI
