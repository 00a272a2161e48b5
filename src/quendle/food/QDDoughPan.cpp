#include "quendle/food/QDDoughPan.h"

#include "quendle/food/Extensions.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

namespace {
constexpr float kGlideDuration = 0.5f;
}

void QDDoughPan::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    _img.Reset(GetComponent<Engine::Image>());
    // The id as stored; a missing picture leaves the image blank.
    if (Engine::Image* img = _img.Get())
        img->sprite = Extensions::GetSpriteFromFolder(resourceFolder, gc.SelectedFood(), true);
    OnDragEnd.Add(*this, [this](const Engine::PointerEventData&) { Release(); });
}

Engine::Vec2 QDDoughPan::TargetPosition() const {
    const Engine::SceneObject* target = rectTarget.Get();
    return target ? target->rect.Position() : Rect().Position();
}

// Dragging ends for good here, so the dough glides, and reports, once.
void QDDoughPan::Release() {
    Disabled = true;
    Move(TargetPosition(), true, kGlideDuration, [this] { OnDone.Invoke(); });
}

}  // namespace Quendle::Food
