/*
 * Pairs dragged pieces with drop targets by listening to the game controller's drag events. Two
 * lists share the work: _targets keeps each target found at set-up for updates, while
 * _incompleteTargets shrinks as pieces are released. A drag shows the arrow and is matched against
 * the open targets; a release claims one by id and hides the arrow; a target's completion plays
 * the effects and may raise OnDone.
 */
#include "yamble/food/YFGameIngredContainer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/food/YFGameIngredTargetBase.h"

namespace Yamble::Food {

void YFGameIngredContainer::InitGameElement(YFGameController& gc) {
    GameController.Reset(&gc);
    // Active targets only: an inactive one would wait for a piece for ever.
    for (auto& child : Object().Children())
        for (YFGameIngredTargetBase* t : child->GetComponentsInChildren<YFGameIngredTargetBase>())
            _targets.emplace_back(t);
    _incompleteTargets = _targets;
    for (const auto& t : _targets) t->InitMixTarget(*this);

    gc.OnBeginDrag.Add(*this, [this](YFGameDraggableItem&) { ShowIndicator(); });
    gc.OnDragging.Add(*this, [this](YFGameDraggableItem& d) { Match(d); });
    gc.OnEndDrag.Add(*this, [this](YFGameDraggableItem& d) { Drop(d); });
    // Kept as the fixed base of the bobbing, so repeated drags do not shift the arrow.
    if (const Engine::Image* arrow = imgArrowIndicator.Get())
        _initArrowPos = arrow->Rect().anchoredPosition;
}

void YFGameIngredContainer::UpdateGameElement(float dt) {
    // Runs over the full list, because a target claimed by a release has left the incomplete one
    // but may still be playing its reaction.
    for (const auto& ref : _targets)
        if (YFGameIngredTargetBase* t = ref.Get()) t->UpdateMixTarget(dt);
    if (_twPingPong) _twPingPong->Update(dt);
}

YFGameIngredTargetBase* YFGameIngredContainer::GetIncompleteTarget(const std::string& pieceId,
                                                                   bool shouldRemove) {
    for (auto it = _incompleteTargets.begin(); it != _incompleteTargets.end(); ++it) {
        YFGameIngredTargetBase* t = it->Get();
        if (!t || !Core::StringExt::CompareStandard(t->id, pieceId)) continue;
        // Claiming at release means a second piece with the same id gets the next matching target.
        // The erase invalidates the iterator, so t was read beforehand.
        if (shouldRemove) _incompleteTargets.erase(it);
        return t;
    }
    return nullptr;
}

void YFGameIngredContainer::OnMixTargetDone(YFGameIngredTargetBase& target) {
    PlayParticle(GameController ? GameController->ParticlePool.Get() : nullptr,
                 particleIngredDoneId, target.Rect().Position());
    PlaySfx(GameController ? GameController->Sfx.Get() : nullptr, sfxIngredDoneId);
    if (IsDone()) OnDone.Invoke();
}

void YFGameIngredContainer::ShowIndicator() {
    Engine::Image* arrow = imgArrowIndicator.Get();
    if (!arrow) return;
    arrow->Object().SetActive(true);
    _twPingPong = std::make_unique<Tween::YAnimPingPong>(0.0f, 1.0f, 0.5f, -1);
    // Halfway, t = 0.5 puts the arrow 25 above its starting position.
    _twPingPong->Current.Add([this](float t) {
        if (Engine::Image* a = imgArrowIndicator.Get())
            a->Rect().anchoredPosition =
                _initArrowPos + Engine::Vec2{0, 50 * std::clamp(t, 0.0f, 1.0f)};
    });
}

void YFGameIngredContainer::HideIndicator() {
    _twPingPong.reset();
    if (Engine::Image* arrow = imgArrowIndicator.Get()) arrow->Object().SetActive(false);
}

void YFGameIngredContainer::Match(YFGameDraggableItem& d) {
    // By index: a target's reaction may change the list.
    for (std::size_t i = 0; i < _incompleteTargets.size(); ++i) {
        YFGameIngredTargetBase* t = _incompleteTargets[i].Get();
        if (!t || !t->Accepts(d)) continue;
        const bool colliding = t->Overlaps(d);
        // A matching target is told about a miss as well as a hit. The first hit ends the scan, so
        // targets after it hear nothing of this drag event.
        t->OnDragMatch(d, colliding);
        if (colliding) {
            d.OnDragColliding(*t);
            return;
        }
    }
}

void YFGameIngredContainer::Drop(YFGameDraggableItem& d) {
    if (YFGameIngredTargetBase* t = GetIncompleteTarget(d.id, true)) d.OnDragEndColliding(*t);
    // Runs whether or not a target was found.
    HideIndicator();
}

}  // namespace Yamble::Food
