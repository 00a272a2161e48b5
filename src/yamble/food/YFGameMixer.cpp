/*
 * Runs the whisk's wobble, blade animation and sound between pick-up and release. The drag events
 * call PickUp and Release, and UpdateGameElement advances whatever PickUp switched on. The base
 * class is initialised and updated first.
 */
#include "yamble/food/YFGameMixer.h"

#include <algorithm>

#include "yamble/audio/YSfxManager.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Yamble::Food {

void YFGameMixer::InitGameElement(YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    if (Engine::Image* blade = imgBlade.Get(); blade && !bladeAnim.sprites.empty()) {
        _animBlade.emplace(blade, std::vector<Anim::AnimData>{bladeAnim});
        _animBlade->Play(bladeAnim.id);
    }
    gc.OnIngredDone.Add(*this, [this] { Move({0, 0}, false, 0.5f, {}); });
    using Ev = const Engine::PointerEventData&;
    OnFocusDrag.Add(*this, [this](Ev) { PickUp(); });
    OnDragEnd.Add(*this, [this](Ev) { Release(); });
}

void YFGameMixer::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    if (_shouldUpdateBlade && _animBlade) _animBlade->Update(dt);
    if (_twShake) _twShake->Update(dt);
}

void YFGameMixer::PickUp() {
    _shouldUpdateBlade = true;
    _twShake = std::make_unique<Tween::YAnimPingPong>(0.0f, 1.0f, 0.1f, -1);
    _twShake->Current.Add([this](float t) {
        // Maps t from 0..1 to an angle around zero: with shakeRotation 2, t = 0 gives -2, 0.5
        // gives 0 and 1 gives 2.
        Rect().localEulerAngles.z = std::clamp(t, 0.0f, 1.0f) * 2 * shakeRotation - shakeRotation;
    });
    PlaySfx(_sfx.Get(), sfxMixingId);
}

void YFGameMixer::Release() {
    _shouldUpdateBlade = false;
    _twShake.reset();
    // Dropping the tween leaves the last angle in place, so it is put back to upright here.
    Rect().localEulerAngles.z = 0;
    if (Audio::YSfxManager* sfx = _sfx.Get(); sfx && !sfxMixingId.empty())
        sfx->StopAudioByName(sfxMixingId);
}

}  // namespace Yamble::Food
