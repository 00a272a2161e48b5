/*
 * Draws the jelly up once and then injects it as often as asked. Suck runs a tween whose steps
 * move the fill and the plunger together, with OnSuckStart and OnSuckDone marking its two ends.
 * Inject flies the injector with Move and finishes in Injected. UpdateGameElement has to advance
 * the base class and both tweens, since the drawing up and the throb run side by side.
 */
#include "quendle/food/QDJellyInjector.h"

#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/Extensions.h"
#include "quendle/food/JellyModels.h"
#include "yamble/food/FoodFx.h"

namespace Quendle::Food {

namespace {
constexpr float kInjectDuration = 0.5f;
}

void QDJellyInjector::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    // Held still by the jar until the inject stage lets it go: a drag on the plunger would
    // otherwise carry the whole injector away.
    Disabled = true;
    if (const Engine::Image* puller = imgPuller.Get())
        _initFillPos = puller->Rect().anchoredPosition;
    if (QDBtnBase* btn = btnSuck.Get())
        btn->OnEndInside.Add(*this, [this](const Engine::PointerEventData&) { Suck(); });
}

void QDJellyInjector::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    _twFloat.Update(dt);
    _twPulse.Update(dt);
}

void QDJellyInjector::SetJelly(const std::string& id) {
    const JellyModel* model = FindJelly(jellies, id);
    if (Engine::Image* fill = imgFill.Get(); fill && model) fill->sprite = model->sprite;
}

// Once drawn up, the injector stays full: a later tap on the plunger must not start the
// inject stage again.
void QDJellyInjector::Suck() {
    if (_hasSucked) return;
    // Set before OnSuckStart, so a listener that calls Suck again changes nothing.
    _hasSucked = true;
    OnSuckStart.Invoke();
    Yamble::Food::PlaySfx(_sfx.Get(), sfxSuckId);
    _twFloat
        .Start([this] { OnSuckDone.Invoke(); }, Yamble::Tween::Timing(suckDuration), 0.0f, 1.0f,
               true)
        .OnLerp.Add([this](float t) { SuckStep(t); });
}

void QDJellyInjector::SuckStep(float t) {
    if (Engine::Image* fill = imgFill.Get()) fill->fillAmount = t;
    // Measured from the stored start, not from the present place, so steps do not add up: with
    // suckHeight 60, t 0.5 puts the plunger 30 above its start.
    if (Engine::Image* puller = imgPuller.Get())
        puller->Rect().anchoredPosition.y = _initFillPos.y + t * suckHeight;
    Pulse();
}

void QDJellyInjector::Pulse() {
    // SuckStep asks for a pulse at every step; a running one is left to finish rather than begun
    // anew.
    if (_twPulse.IsRunning()) return;
    Extensions::StartPulse(_twPulse, Rect());
}

void QDJellyInjector::Inject(Engine::Vec2 targetPos, std::function<void()> onDone) {
    Disabled = true;
    // Move places the injector's own position, so the tip's offset is taken off the target. With
    // the injector at (100, 100) and its tip at (100, 40), a target of (300, 200) sends the
    // injector to (300, 260).
    const Engine::Vec2 offset = TipPosition() - Rect().Position();
    Move(targetPos - offset, true, kInjectDuration, [this, onDone = std::move(onDone)] {
        // Runs before Injected, which clears Disabled, so a Disabled set inside onDone does not
        // last.
        if (onDone) onDone();
        Injected();
    });
}

void QDJellyInjector::Injected() {
    Yamble::Food::PlayParticle(_particlePool.Get(), particleInjectId, TipPosition());
    Yamble::Food::PlaySfx(_sfx.Get(), sfxInjectId);
    Disabled = false;
}

Engine::Vec2 QDJellyInjector::TipPosition() const {
    const Engine::SceneObject* tip = injectArea.Get();
    return tip ? tip->rect.Position() : Rect().Position();
}

void QDJellyInjector::CheckScene(const QDJellyInjector& injector, Engine::SceneCheck& check) {
    if (!injector.btnSuck)
        check.Within(".btnSuck",
                     [&] { check.Problem("not set: the jelly could never be drawn up"); });
}

}  // namespace Quendle::Food
