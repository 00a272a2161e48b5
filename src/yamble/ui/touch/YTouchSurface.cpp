#include "yamble/ui/touch/YTouchSurface.h"

namespace Yamble::UI {

// Listeners get a copy, not the stored entry: one of them may end the pointer (a scene
// change resets input) and so erase the entry while the others still read it.
void YTouchSurface::OnPointerDown(Engine::PointerEventData& e) {
    const Touch touch(e);
    Store(touch);
    OnStartTouch(touch);
}

void YTouchSurface::OnPointerUp(Engine::PointerEventData& e) {
    const Touch touch(e);
    Store(touch);
    OnEndTouch(touch);
}

void YTouchSurface::OnBeginDrag(Engine::PointerEventData& e) {
    Moving(e);
}

void YTouchSurface::OnDrag(Engine::PointerEventData& e) {
    Moving(e);
}

void YTouchSurface::OnEndDrag(Engine::PointerEventData& e) {
    _touches.erase(e.pointerId);
}

void YTouchSurface::Store(const Touch& touch) {
    _touches.insert_or_assign(touch.PointerData.pointerId, touch);
}

void YTouchSurface::Moving(const Engine::PointerEventData& e) {
    if (!_touches.contains(e.pointerId)) return;
    OnMovingTouch(Touch(e));
}

}  // namespace Yamble::UI
