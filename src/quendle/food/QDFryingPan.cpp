/*
 * Takes the fryer from cold to hot through one chain: a tap runs SwitchOn, the end of its
 * cross-fade runs Heat, and the end of the heating runs Heated. Both timed stages share _twFloat,
 * which moves on only through UpdateGameElement. IsOn and IsHeated tell the outside how far the
 * chain has got. A page change after the game has started runs LeavePage, which gives up the oil
 * particle and the running sound.
 */
#include "quendle/food/QDFryingPan.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/QDBtnBase.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/twodee/YParticleObject.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;
using Yamble::Food::PlaySfx;

namespace {

void SetActive(Engine::Image* img, bool active) {
    // Pictures are optional here: an unset one is skipped.
    if (img) img->Object().SetActive(active);
}

}  // namespace

void QDFryingPan::InitGameElement(Yamble::Food::YFGameController& gc) {
    _gc.Reset(&gc);
    _sfx = gc.Sfx;
    // The first page is shown before the game starts: only later changes leave a page.
    gc.OnStartGame.Add(*this, [this] {
        if (Yamble::Food::YFGameController* c = _gc.Get())
            c->OnChangePage.Add(*this, [this](const std::string&) { LeavePage(); });
    });
    if (QDBtnBase* btn = btnSwitch.Get())
        btn->OnEndInside.Add(*this, [this](const Engine::PointerEventData&) { SwitchOn(); });
    else
        Engine::CurrentRun().log.Error(DebugName() +
                                       ": no btnSwitch: the fryer can never be switched on");
}

void QDFryingPan::UpdateGameElement(float dt) {
    _twFloat.Update(dt);
}

void QDFryingPan::SwitchOn() {
    // Nothing here sets IsOn back to false, so a second tap cannot restart the chain.
    if (IsOn.Value) return;
    if (Engine::Text* degree = txtDegree.Get()) degree->text = std::string("0");
    PlaySfx(_sfx.Get(), sfxSwitchId);
    if (const Yamble::Food::YFGameController* gc = _gc.Get())
        Yamble::Food::PlayParticle(gc->ParticlePool.Get(), particleSwitchId, PosOf(imgIndicatorOn));
    IsOn.Next(true);
    // The clip is shorter than a slow player's frying: it runs until it is stopped by name.
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get(); sfx && !sfxOnId.empty())
        sfx->PlaySound(sfxOnId, Yamble::Audio::YSfxManager::PlayOptions{-1, 0});
    SetActive(imgIndicatorOn.Get(), true);
    if (Engine::Image* on = imgOn.Get()) {
        // Made transparent before it is activated, or it could show at full strength until the
        // first CrossFade step.
        ImageExtensions::SetAlpha(*on, 0);
        SetActive(on, true);
    }
    if (Engine::Image* oil = imgOil.Get()) oil->material = matOil;
    _twFloat.Start([this] { Heat(); }, Yamble::Tween::Timing(switchDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { CrossFade(t); });
}

void QDFryingPan::CrossFade(float t) {
    if (Engine::Image* off = imgOff.Get()) ImageExtensions::SetAlpha(*off, 1 - t);
    if (Engine::Image* on = imgOn.Get()) ImageExtensions::SetAlpha(*on, t);
}

void QDFryingPan::Heat() {
    if (_particleObj) _particleObj->Release();  // never two bubbling oils, one of them lost
    const Yamble::Food::YFGameController* gc = _gc.Get();
    // Without a controller there is no bubbling oil, but the heating below runs all the same.
    _particleObj =
        gc ? Yamble::Food::PlayParticle(gc->ParticlePool.Get(), particleOilId, Rect().Position())
           : nullptr;
    _twFloat.Start([this] { Heated(); }, Yamble::Tween::Timing(boilDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { ShowDegree(t); });
}

// Only multiples of ten are shown, so the read-out climbs in tens whatever the frame rate.
void QDFryingPan::ShowDegree(float t) {
    // The cast drops the fraction: with maxDegree 350, t 0.4 gives 140, which is shown, while t
    // 0.5 gives 175, which leaves the earlier text standing. A maxDegree that is not a multiple of
    // ten is itself not shown.
    const int degree = int(t * maxDegree);
    if (degree % 10 != 0) return;
    if (Engine::Text* txt = txtDegree.Get()) txt->text = std::to_string(degree);
}

void QDFryingPan::Heated() {
    IsHeated.Next(true);
    SetActive(imgIndicatorOn.Get(), false);
    SetActive(imgIndicatorSet.Get(), true);
    PlaySfx(_sfx.Get(), sfxHeatedId);
}

// Whatever page follows, the fryer's oil and its sound stay behind.
void QDFryingPan::LeavePage() {
    if (_particleObj) {
        _particleObj->Release();
        // Cleared so that neither a later page change nor Heat releases the same particle again.
        _particleObj = nullptr;
    }
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get(); sfx && !sfxOnId.empty())
        sfx->StopAudioByName(sfxOnId);
}

// Falls back to the fryer's own position, so the switch particle has a place even without the lamp
// picture.
Engine::Vec2 QDFryingPan::PosOf(const Engine::Ref<Engine::Image>& img) const {
    const Engine::Image* i = img.Get();
    return i ? i->Rect().Position() : Rect().Position();
}

void QDFryingPan::CheckScene(const QDFryingPan& pan, Engine::SceneCheck& check) {
    if (!pan.btnSwitch)
        check.Within(".btnSwitch",
                     [&] { check.Problem("no switch: the fryer could never be switched on"); });
}

}  // namespace Quendle::Food
