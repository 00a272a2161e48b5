/*
 * Turns countdown events into a number on a text, rewritten only when the whole second changes.
 * Each event also carries the time step that drives the fade, so UpdateGameElement has nothing to
 * do. The start of the game stops the tween and hides the text.
 */
#include "quendle/cubbina/CBSplatTxtCountdown.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "quendle/cubbina/NumberText.h"
#include "quendle/food/Constants.h"
#include "quendle/food/SfxOf.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/extensions/TextExt.h"

namespace Quendle::Cubbina {

using Yamble::ArcadeShooting::CountingDownEv;
using Yamble::ArcadeShooting::YArcShootGameController;

void CBSplatTxtCountdown::InitGameElement(YArcShootGameController& gc) {
    if (gc.SceneStarter) _sfx.Reset(Food::SfxOf(*gc.SceneStarter));
    _txt.Reset(GetComponent<Engine::Text>());
    gc.OnPreStart.Add(*this, [this](const CountingDownEv& ev) { CountDown(ev); });
    gc.OnStartGame.Add(*this, [this] {
        _started = true;
        _tweener.Stop();
        SetVisible(false);
    });
    // The lambda keeps a reference to gc, so gc must outlive this subscription. Once the game has
    // started, pausing no longer touches the object.
    gc.IsPaused.Subscribe(*this, [this, &gc](bool paused) {
        if (!_started && !gc.IsPlaying()) Object().SetActive(!paused);
    });
}

void CBSplatTxtCountdown::CountDown(const CountingDownEv& ev) {
    // _cur starts at -1, so a first count of 3 differs and is shown; later events that still count
    // 3 only advance the tween.
    if (ev.IntCounter() != _cur) {
        _cur = ev.IntCounter();
        ShowNumber(_txt.Get(), _cur);
        SetVisible(true);
        auto ding = [this] {
            if (Yamble::Audio::YSfxManager* sfx = _sfx.Get())
                sfx->PlaySound(Food::Constants::SfxDing);
        };
        _tweener
            .Start(ding, Yamble::Tween::Timing(kShowDuration, Yamble::Tween::Easing::OutQuad), 0.0f,
                   1.0f, true)
            .OnLerp.Add([this](float v) { ShowStep(v); });
    }
    _tweener.Update(ev.Dt);
}

// Fades in while growing from 100 % to 120 %.
void CBSplatTxtCountdown::ShowStep(float v) {
    Engine::Text* txt = _txt.Get();
    if (!txt) return;
    v = std::clamp(v, 0.0f, 1.0f);
    Yamble::Core::TextExt::SetAlpha(*txt, v);
    // Equals 1 + kGrowth * v: v = 0.5 gives 1.2 - 0.1 = 1.1.
    const float s = 1 + kGrowth - kGrowth * (1 - v);
    txt->Rect().localScale = {s, s, 1};
}

void CBSplatTxtCountdown::SetVisible(bool visible) {
    if (Engine::Text* txt = _txt.Get()) txt->enabled = visible;
}

}  // namespace Quendle::Cubbina
