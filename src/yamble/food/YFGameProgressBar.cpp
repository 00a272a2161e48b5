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
    _fillTo = (_twFill ? _fillTo : from) + amount;
    _onFillDone = std::move(onDone);
    _twFill = std::make_unique<Tween::InterpolationFloat>(Tween::Timing(fillDuration), from,
                                                          _fillTo, true);
    _twFill->OnLerp.Add([this](float v) { SetFill(v); });
    _twFill->OnDone.Add([this] { HandleFillDone(); });
}

void YFGameProgressBar::UpdateProgressBar(float dt) {
    if (_twFill) _twFill->UpdateAutoLerp(dt);
    if (_twPulse) _twPulse->Update(dt);
}

void YFGameProgressBar::HandleFillDone() {
    SetFill(_fillTo);
    _twFill.reset();
    PlayParticle(_particlePool.Get(), particleFilledId, LeadingEdge());
    _twPulse = Anim::YAnimFactory::Pulse(1, 1, Tween::Easing::Linear);
    _twPulse->OnLerp.Add([this](Engine::Vec2 s) { Core::UIRectExt::SetScale(Rect(), s); });
    _twPulse->OnDone.Add([this] { HandlePulseDone(); });
    PlaySfx(_sfx.Get(), sfxFilledId);
    const std::function<void()> done = std::move(_onFillDone);
    _onFillDone = {};
    if (done) done();
}

Engine::Vec2 YFGameProgressBar::LeadingEdge() const {
    const float width = imgProgress ? Core::UIRectExt::Width(imgProgress->Rect()) : 0.0f;
    return Rect().Position() + Engine::Vec2{Fill() * width - width / 2, 0};
}

void YFGameProgressBar::SetFill(float amount) {
    if (Engine::Image* img = imgProgress.Get()) img->fillAmount = amount;
}

}  // namespace Yamble::Food
