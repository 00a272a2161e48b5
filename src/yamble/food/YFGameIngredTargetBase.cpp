/*
 * Connects a drop target to its container and to the game's drag reports. InitMixTarget subscribes
 * to dragging, and a piece with the matching id is passed to OnDragMatch together with whether it
 * overlaps.
 */
#include "yamble/food/YFGameIngredTargetBase.h"

#include "yamble/extensions/StringExt.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/food/YFGameIngredContainer.h"

namespace Yamble::Food {

void YFGameIngredTargetBase::InitMixTarget(YFGameIngredContainer& container) {
    _container.Reset(&container);
    YFGameController* gc = container.GameController.Get();
    // Without a controller the target still keeps its container but gets no drag reports.
    if (!gc) return;
    gc->OnDragging.Add(*this, [this](YFGameDraggableItem& d) {
        if (Accepts(d)) OnDragMatch(d, Overlaps(d));
    });
}

void YFGameIngredTargetBase::SetIsDone(bool done) {
    // Set before the container and the OnDone listeners are told, so both read the new value from
    // IsDone.
    _isDone = done;
    if (YFGameIngredContainer* container = _container.Get()) container->OnMixTargetDone(*this);
    if (done) OnDone.Invoke();
}

bool YFGameIngredTargetBase::Overlaps(const YFGameDraggableItem& d) const {
    const Engine::SceneObject* mine = rectCollider.Get();
    const Engine::SceneObject* theirs = d.rectCollider.Get();
    return mine && theirs && Core::UIRectExt::Intersects(theirs->rect, mine->rect);
}

bool YFGameIngredTargetBase::Accepts(const YFGameDraggableItem& d) const {
    return Core::StringExt::CompareStandard(d.id, id);
}

}  // namespace Yamble::Food
