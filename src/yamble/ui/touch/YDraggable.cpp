/*
 * Turns pointer events into holds: press and begin drag go through SetFocus, release and end drag
 * through SetUnfocus, and _isFocus keeps the second event of each pair from reporting again.
 * Before InitDraggable the events still fire, but the piece stays put.
 */
#include "yamble/ui/touch/YDraggable.h"

#include "engine/ui/Canvas.h"
#include "yamble/extensions/UIRectExt.h"

namespace Yamble::UI {

void YDraggable::OnPointerDown(Engine::PointerEventData& ev) {
    if (!Disabled) SetFocus(ev);
}

void YDraggable::OnBeginDrag(Engine::PointerEventData& ev) {
    if (!Disabled) SetFocus(ev);
}

void YDraggable::OnDrag(Engine::PointerEventData& ev) {
    if (Disabled) return;
    PlaceUnderPointer(ev);
    OnDragging(ev);
}

void YDraggable::OnPointerUp(Engine::PointerEventData& ev) {
    if (!Disabled) SetUnfocus(ev);
}

void YDraggable::OnEndDrag(Engine::PointerEventData& ev) {
    if (!Disabled) SetUnfocus(ev);
}

void YDraggable::InitDraggable() {
    _rt = &Rect();
    Engine::SceneObject* root = &Object();
    while (root->Parent()) root = root->Parent();
    _root.Reset(root);
    _camera.Reset(root->GetComponent<Engine::Canvas>() ? Engine::Camera::Main() : nullptr);
}

// Both press and begin drag arrive for a drag; the second finds the piece already focused.
void YDraggable::SetFocus(const Engine::PointerEventData& ev) {
    if (!_isFocus) {
        _isFocus = true;
        OnFocusDrag(ev);
    }
    PlaceUnderPointer(ev);
}

void YDraggable::SetUnfocus(const Engine::PointerEventData& ev) {
    // Placed before the focus check, so the second of release and end drag still moves the piece
    // without raising OnDragEnd again.
    PlaceUnderPointer(ev);
    if (!_isFocus) return;
    _isFocus = false;
    OnDragEnd(ev);
}

void YDraggable::PlaceUnderPointer(const Engine::PointerEventData& ev) {
    const Engine::SceneObject* root = _root.Get();
    if (!_rt || !root) return;
    _rt->SetPosition(Core::UIRectExt::ScreenToWorldPos(root->rect, ev.position, _camera.Get()));
    // SetPosition has just started afresh from the pointer, so the offset does not add up over
    // events: (0, 50) stays 50.
    _rt->anchoredPosition += offset;
}

}  // namespace Yamble::UI
