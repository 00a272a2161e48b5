/*
 * Grows a fill image in tweened steps and marks the end of each step that runs its course. Add
 * starts the tween, UpdateProgressBar advances it along with the pulse, and the tween's end runs
 * Celebrate and then the caller's onDone. The current fill is kept in the image's fillAmount
 * alone, so a bar without an image reads as 0.
 */
#include "yamble/food/YFGameProgressBar.h"

#include "engine/scene/SceneObject.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/twodee/YParticlePool.h"

namespace Yamble::Food {

void YFGameProgressBar::InitProgressBar(YFGameController& gc, float initAmount) {
    SetFill(initAmount);
    _fillTo = initAmount;
    _particlePool = gc.ParticlePool;
    _sfx = gc.Sfx;
}

void YFGameProgressBar::Add(float amount, std::function<void()> onDone) {
    // A replaced step's share is kept, so quick steps still add up to a full bar.
    const float from = Fill();
    // At 0.3 on the way to 0.5, Add(0.2) aims for 0.7, not 0.5.
    _fillTo = (_fill.IsRunning() ? _fillTo : from) + amount;
    auto filled = [this, done = std::move(onDone)] {
        Celebrate();
        if (done) done();
    };
    _fill.Start(std::move(filled), Tween::Timing(fillDuration), from, _fillTo, true)
        .OnLerp.Add([this](float v) { SetFill(v); });
}

void YFGameProgressBar::UpdateProgressBar(float dt) {
    _fill.Update(dt);
    _twPulse.Update(dt);
}

void YFGameProgressBar::Celebrate() {
    PlayParticle(_particlePool.Get(), particleFilledId, LeadingEdge());
    _twPulse.Start(nullptr, Anim::YAnimFactory::PulseSteps(1, 1, Tween::Easing::Linear), true)
        .OnLerp.Add([this](Engine::Vec2 s) { Core::UIRectExt::SetScale(Rect(), s); });
    PlaySfx(_sfx.Get(), sfxFilledId);
}

Engine::Vec2 YFGameProgressBar::LeadingEdge() const {
    const float width = imgProgress ? Core::UIRectExt::Width(imgProgress->Rect()) : 0.0f;
    // Counted from the rect's position as the bar's middle: width 200 filled to 0.75 gives 50 to
    // the right.
    return Rect().Position() + Engine::Vec2{Fill() * width - width / 2, 0};
}

void YFGameProgressBar::SetFill(float amount) {
    if (Engine::Image* img = imgProgress.Get()) img->fillAmount = amount;
}

}  // namespace Yamble::Food
