/*
 * Turns rolling-pin drags into dough that flattens picture by picture. Drag events from the
 * controller reach BeginRoll, Roll and EndRoll, which ignore every draggable but the pin. Rolling
 * time is counted in _timer during drags, while the pulse, the fade and the closing delay advance
 * in UpdateGameElement. A release after the last step starts that delay, and OnDone fires when it
 * runs out.
 */
#include "quendle/food/QDDough.h"

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "quendle/food/Extensions.h"
#include "quendle/food/QDRollingPin.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;
using Yamble::Food::PlayParticle;
using Yamble::Food::PlaySfx;
using Yamble::Food::YFGameDraggableItem;

void QDDough::InitGameElement(Yamble::Food::YFGameController& gc) {
    _gc.Reset(&gc);
    _sfx = gc.Sfx;
    LoadSteps(gc.SelectedFood());
    ShowStep(0);
    gc.OnBeginDrag.Add(*this, [this](YFGameDraggableItem& d) { BeginRoll(d); });
    gc.OnDragging.Add(*this, [this](YFGameDraggableItem& d) { Roll(d); });
    gc.OnEndDrag.Add(*this, [this](YFGameDraggableItem& d) { EndRoll(d); });
}

void QDDough::LoadSteps(const std::string& foodId) {
    const std::string stem = Yamble::Core::StringExt::Standardize(foodId);
    std::vector<std::string> ids, paths;
    for (int i = 1; i <= steps; ++i) {
        // Picture numbers start at 1 and list indexes at 0: stem "vanilla" with 3 steps gives
        // vanilla1 to vanilla3, and ShowStep(0) shows vanilla1.
        ids.push_back(stem + std::to_string(i));
        paths.push_back(resourceFolder.empty() ? ids.back() : resourceFolder + "/" + ids.back());
    }
    Engine::CurrentRun().resources.DecodeAll(paths);  // in parallel: the scene's first frame waits
    for (const std::string& id : ids)
        _spriteSteps.push_back(Extensions::GetSpriteFromFolder(resourceFolder, id, true));
}

void QDDough::ShowStep(int idx) {
    Engine::Image* img = imgDough.Get();
    // An index past the list keeps the present picture; a negative one turns into a huge unsigned
    // value and is caught by the same test.
    if (!img || std::size_t(idx) >= _spriteSteps.size()) return;
    img->sprite = _spriteSteps[std::size_t(idx)];
    if (img->sprite) ImageExtensions::SetNativeSizeWithMul(*img, 0.5f);  // drawn at twice the size
}

void QDDough::BeginRoll(YFGameDraggableItem& d) {
    // A timer left from an earlier drag is kept, so rolling time adds up over several drags: with
    // a 2 second step, 1.5 seconds now and 0.5 in the next drag complete it.
    if (dynamic_cast<QDRollingPin*>(&d) && !_timer) InitTimer();
}

// Only moving drags roll: the step timer is advanced here, never by the frame update.
void QDDough::Roll(YFGameDraggableItem& d) {
    auto* roller = dynamic_cast<QDRollingPin*>(&d);
    if (!roller) return;
    Pulse(*roller);
    // UpdateTimer returns true while time is left, so the code below runs only on the event that
    // uses up the step.
    if (!_timer || _timer->UpdateTimer(Engine::CurrentRun().time.deltaTime)) return;
    if (IsDone()) {
        // Without a timer further rolling in this drag still pulses the dough but no longer
        // advances it.
        _timer.reset();
        return;
    }
    ++_curStep;
    ShowStep(_curStep);
    FadeInImg();
    InitTimer();
}

void QDDough::EndRoll(YFGameDraggableItem& d) {
    if (!dynamic_cast<QDRollingPin*>(&d) || !IsDone()) return;
    if (const Engine::SceneObject* at = rectParticle.Get())
        PlayParticle(_gc ? _gc->ParticlePool.Get() : nullptr, particleDoneId, at->rect.Position());
    PlaySfx(_sfx.Get(), sfxDoneId);
    _timerDone.emplace(1.0f);  // a later release starts the delay again
}

void QDDough::InitTimer() {
    _timer.emplace(stepDuration);
}

void QDDough::Pulse(QDRollingPin& roller) {
    // Drag events arrive far more often than pulses end; this limits the sound and the particle to
    // one per pulse.
    if (_twStep.IsRunning()) return;
    PlaySfx(_sfx.Get(), sfxRollId);
    PlayParticle(_gc ? _gc->ParticlePool.Get() : nullptr, particleRollId, roller.Rect().Position());
    _twStep
        .Start(nullptr, Yamble::Anim::YAnimFactory::PulseSteps(2, 1, Yamble::Tween::Easing::Linear),
               true)
        .OnLerp.Add([this](Engine::Vec2 s) {
            if (Engine::Image* img = imgDough.Get()) ImageExtensions::SetScale(*img, s.x, s.y);
        });
}

void QDDough::FadeInImg() {
    _twFade.Start(nullptr, Yamble::Tween::Timing(0.2f), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float a) {
            if (Engine::Image* img = imgDough.Get()) ImageExtensions::SetAlpha(*img, a);
        });
}

void QDDough::UpdateGameElement(float dt) {
    _twStep.Update(dt);
    if (_timerDone && !_timerDone->UpdateTimer(dt)) {
        // Cleared before the call, so one delay reports once and a delay started by a handler is
        // not wiped afterwards.
        _timerDone.reset();
        OnDone.Invoke();
    }
    _twFade.Update(dt);
}

}  // namespace Quendle::Food
