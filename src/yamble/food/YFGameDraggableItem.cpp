/*
 * Translates the drag callbacks inherited from YDraggable into events on the game controller,
 * adding sound and particles on the way. InitGameElement attaches these handlers and copies the
 * service references, so it has to run before a drag can be relayed. Automatic moves advance only
 * through UpdateGameElement.
 */
#include "yamble/food/YFGameDraggableItem.h"

#include "yamble/audio/YSfxManager.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/twodee/YParticlePool.h"

namespace Yamble::Food {

void YFGameDraggableItem::InitGameElement(YFGameController& gc) {
    InitDraggable();
    _gc.Reset(&gc);
    // Parent and sibling index are recorded now because picking the piece up moves it to the end
    // of its siblings.
    _parentOrigin.Reset(Object().Parent());
    _siblingIdxOrigin = Object().SiblingIndex();
    _sfx = gc.Sfx;
    _particlePool = gc.ParticlePool;

    using Ev = const Engine::PointerEventData&;
    OnFocusDrag.Add(*this, [this](Ev) {
        Object().SetAsLastSibling();  // drawn above its siblings while held
        if (YFGameController* c = _gc.Get()) c->OnBeginDrag.Invoke(*this);
        PlaySfx(_sfx.Get(), sfxBeginDrag);
    });
    OnDragging.Add(*this, [this](Ev) {
        if (YFGameController* c = _gc.Get()) c->OnDragging.Invoke(*this);
        if (const Engine::SceneObject* at = rectParticleDrag.Get())
            PlayParticle(_particlePool.Get(), particleDragId, at->rect.Position());
    });
    OnDragEnd.Add(*this, [this](Ev) {
        if (YFGameController* c = _gc.Get()) c->OnEndDrag.Invoke(*this);
    });
}

void YFGameDraggableItem::UpdateGameElement(float dt) {
    _move.Update(dt);
}

void YFGameDraggableItem::Move(Engine::Vec2 to, bool isWorldPos, float duration,
                               std::function<void()> onDone) {
    Engine::RectTransform& rt = Rect();
    // The start is read in the same space as the target, since the curve mixes the two.
    const Engine::Vec2 start = isWorldPos ? rt.Position() : rt.anchoredPosition;
    // From (0, 0) to (100, 0) the control point is (60, 100).
    const Engine::Vec2 control = start + (to - start) * 0.1f + Engine::Vec2{50, 100};
    _move.Start(std::move(onDone), start, to, control, duration, 0.0f)
        .Cur.Add([this, isWorldPos](Engine::Vec2 p) {
            if (isWorldPos)
                Rect().SetPosition(p);
            else
                Rect().anchoredPosition = p;
        });
}

}  // namespace Yamble::Food
