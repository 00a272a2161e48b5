/*
 * Runs the flavouring step as a chain of timed moves: Show slides the bowl in, the end of a drag
 * runs Pour, and from there StartPour and Leave each begin when the step before has finished.
 * LoadSprites decides at the start whether the chosen food has the step. The slide and the pour
 * share _twFloat, while the flights to the pour spot and away go through Move. OnDone fires at the
 * very end.
 */
#include "quendle/food/QDIngredFlavor.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "quendle/food/Extensions.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;

namespace {

constexpr float kSlideDuration = 1;
constexpr float kStepDuration = 0.5f;  // each of: to the pour spot, the pour, away
constexpr Engine::Vec2 kHideOffset{-500, 0};
constexpr Engine::Vec2 kPourAbove{0, 200};

}  // namespace

void QDIngredFlavor::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    // The position set in the scene is the resting place, so it is read before the bowl is moved
    // to its hiding place.
    _initPos = Rect().Position();
    _hidePos = _initPos + WorldOffset(kHideOffset);
    Rect().SetPosition(_hidePos);
    LoadSprites(gc.SelectedFood());
    Object().SetActive(_isActive);

    using Ev = const Engine::PointerEventData&;
    // The finger has it now: a slide still running would pull it away.
    OnFocusDrag.Add(*this, [this](Ev) { _twFloat.Stop(); });
    OnDragEnd.Add(*this, [this](Ev) { Pour(); });
}

void QDIngredFlavor::LoadSprites(const std::string& foodId) {
    Engine::SpritePtr flavour = Extensions::GetSpriteFromFolder(resourceFolder, foodId, false);
    _isActive = flavour != nullptr;
    if (!_isActive) return;
    if (Engine::Image* img = imgFlavor.Get()) img->sprite = flavour;
    if (Engine::Image* img = imgFlavorTarget.Get()) {
        img->sprite = flavour;
        img->Object().SetActive(false);
    }
    if (Engine::Image* img = imgPour.Get())
        img->sprite = Extensions::GetSpriteFromFolder(resourceFolder, foodId + "_pour", true);
}

void QDIngredFlavor::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    _twFloat.Update(dt);
}

// Each step closes part of the remaining way, so the bowl slows as it arrives.
void QDIngredFlavor::Show() {
    // With 500 units to go, t 0.1 covers 50 and leaves 450; t 0.2 then covers 90 and leaves 360.
    // At t 1 the whole rest is covered, so the bowl lands on _initPos.
    _twFloat.Start(nullptr, Yamble::Tween::Timing(kSlideDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) {
            const Engine::Vec2 cur = Rect().Position();
            Rect().SetPosition(cur + (_initPos - cur) * std::clamp(t, 0.0f, 1.0f));
        });
}

void QDIngredFlavor::Pour() {
    Disabled = true;
    const Engine::Image* target = imgFlavorTarget.Get();
    const Engine::Vec2 over = target ? target->Rect().Position() : Rect().Position();
    Move(over + WorldOffset(kPourAbove), true, kStepDuration, [this] { StartPour(); });
}

void QDIngredFlavor::StartPour() {
    Yamble::Food::PlaySfx(_sfx.Get(), sfxPourId);
    _twFloat.Start([this] { Leave(); }, Yamble::Tween::Timing(kStepDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { SetPour(std::clamp(t, 0.0f, 1.0f)); });
}

void QDIngredFlavor::SetPour(float t) {
    if (Engine::Image* bowl = imgBowl.Get()) bowl->Rect().localEulerAngles.z = t * pourRotation;
    if (Engine::Image* img = imgFlavor.Get()) ImageExtensions::SetAlpha(*img, 1 - t);
    if (Engine::Image* img = imgPour.Get()) ImageExtensions::SetAlpha(*img, t);
    if (Engine::Image* img = imgFlavorTarget.Get()) {
        ImageExtensions::SetAlpha(*img, t);
        // Activated only after its alpha is set, so it does not flash up at full strength.
        img->Object().SetActive(true);
    }
}

void QDIngredFlavor::Leave() {
    Move(_hidePos, true, kStepDuration, [this] {
        // Switched off before OnDone, so listeners find the bowl already inactive.
        Object().SetActive(false);
        OnDone.Invoke();
    });
}

Engine::Vec2 QDIngredFlavor::WorldOffset(Engine::Vec2 offset) const {
    const Engine::SceneObject* parent = Object().Parent();
    // With a parent scale of 0.5 the hide offset of -500 becomes -250; without a parent the offset
    // is taken as it is.
    const Engine::Vec2 scale = parent ? parent->rect.LossyScale() : Engine::Vec2{1, 1};
    return {offset.x * scale.x, offset.y * scale.y};
}

}  // namespace Quendle::Food
