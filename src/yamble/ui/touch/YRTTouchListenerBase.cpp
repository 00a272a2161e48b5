/*
 * Narrows a surface's touches to those starting in the own rect. The start handler stores the hit
 * in _isFocus; the end handler reports only if it is set, OnEndTouch first, then inside or
 * outside.
 */
#include "yamble/ui/touch/YRTTouchListenerBase.h"

#include "engine/ui/Canvas.h"
#include "yamble/extensions/UIRectExt.h"

namespace Yamble::UI {

void YRTTouchListenerBase::InitTouchListener(YTouchSurface* surface, Engine::Camera* camera) {
    // Has to come before _touchSurface is replaced, since the stored ids belong to the old
    // surface.
    StopListening();
    _touchSurface.Reset(surface);
    _camera.Reset(camera);
    _rt = &Rect();
    _parent.Reset(Object().Parent());
    if (!surface) return;
    // Bound to this component: once it is destroyed the surface never calls it again.
    _startId = surface->OnStartTouch.Add(*this, [this](const Touch& t) { SurfaceStartTouch(t); });
    _endId = surface->OnEndTouch.Add(*this, [this](const Touch& t) { SurfaceEndTouch(t); });
}

bool YRTTouchListenerBase::IsInside(Engine::Vec2 screenPos) const {
    // Without a rect, as before InitTouchListener, no point is inside.
    return _rt && Core::UIRectExt::IsPointInRect(*_rt, screenPos, _camera.Get());
}

void YRTTouchListenerBase::SurfaceStartTouch(const Touch& touch) {
    if (!Object().ActiveInHierarchy()) return;
    _isFocus = IsInside(touch.ScreenPos);
    if (_isFocus) OnStartTouch(touch);
}

void YRTTouchListenerBase::SurfaceEndTouch(const Touch& touch) {
    if (!Object().ActiveInHierarchy()) return;
    if (_isFocus) {
        OnEndTouch(touch);
        if (IsInside(touch.ScreenPos))
            OnEndTouchInside(touch);
        else
            OnEndTouchOutside(touch);
    }
    _isFocus = false;
}

void YRTTouchListenerBase::StopListening() {
    if (YTouchSurface* old = _touchSurface.Get()) {
        old->OnStartTouch.Remove(_startId);
        old->OnEndTouch.Remove(_endId);
    }
    // Cleared even when the old surface is gone, so its ids are never used on another one.
    _startId = _endId = 0;
}

}  // namespace Yamble::UI
