#include "yamble/ui/touch/YTappable.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "yamble/extensions/UIRectExt.h"

namespace Yamble::UI {

using Core::UIRectExt;

// Without its rect (InitTappable not called yet, even if an owner cleared Disabled) a
// tappable has no inside to test, so it stays mute.
bool YTappable::Muted() const {
    return Disabled || !_rt;
}

void YTappable::OnPointerDown(Engine::PointerEventData& ev) {
    if (Muted()) return;
    OnStartTap(ev);
}

void YTappable::OnPointerUp(Engine::PointerEventData& ev) {
    if (Muted()) return;
    if (UIRectExt::IsPointInRect(*_rt, ev.position, _cam.Get()))
        OnEndInside(ev);
    else
        OnEndOutside(ev);
    OnEndTap(ev);
}

void YTappable::InitTappable(Engine::Camera* camera) {
    _rt = &Rect();
    _cam.Reset(camera);
    Disabled = false;
}

static void SetUniformScale(YTappable& t, float s) {
    t.Rect().localScale = {s, s, s};
}

YTappable::Scaler::Scaler(YTappable& tappable, float scaleTap, float scaleNormal)
    : scaleTap(scaleTap), scaleNormal(scaleNormal) {
    // The events belong to the tappable, so it is alive whenever they call.
    YTappable* t = &tappable;
    tappable.OnStartTap.Add(
        _life, [this, t](const Engine::PointerEventData&) { SetUniformScale(*t, this->scaleTap); });
    tappable.OnEndTap.Add(_life, [this, t](const Engine::PointerEventData&) {
        SetUniformScale(*t, this->scaleNormal);
    });
}

}  // namespace Yamble::UI
