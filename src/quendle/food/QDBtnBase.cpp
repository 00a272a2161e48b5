/*
 * Wires the tap events of a button to its scale, sound and pulse. The pulse is started by a tap
 * ending inside and advances only while UpdateGameElement is called.
 */
#include "quendle/food/QDBtnBase.h"

#include "engine/scene/RectTransform.h"
#include "quendle/food/Extensions.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

using Ev = const Engine::PointerEventData&;

void QDBtnBase::InitGameElement(Yamble::Food::YFGameController& gc) {
    InitTappable(gc.renderCamera.Get());
    _sfx = gc.Sfx;
    OnStartTap.Add(*this, [this](Ev) {
        // A pulse left from the previous tap would otherwise keep animating the button over the
        // pressed scale.
        _pulser.Stop();
        SetScale({0.95f, 0.95f});
    });
    OnEndTap.Add(*this, [this](Ev) { SetScale({1, 1}); });
    OnEndInside.Add(*this, [this](Ev) {
        Yamble::Food::PlaySfx(_sfx.Get(), sfxTap);
        Extensions::StartPulse(_pulser, Rect());
    });
}

void QDBtnBase::UpdateGameElement(float dt) {
    _pulser.Update(dt);
}

void QDBtnBase::SetScale(Engine::Vec2 scale) {
    Rect().localScale.x = scale.x;
    Rect().localScale.y = scale.y;
}

}  // namespace Quendle::Food
