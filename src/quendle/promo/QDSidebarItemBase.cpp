/*
 * Holds one promoted link and repeats a pulse at random intervals while shown. Show starts a timer
 * whose end pulses the image and starts the timer again; Hide stops both. The sidebar has to call
 * UpdateItem, or neither advances.
 */
#include "quendle/promo/QDSidebarItemBase.h"

#include <utility>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "quendle/common/AnimUtils.h"
#include "quendle/promo/StoreLink.h"

namespace Quendle::Promo {

void QDSidebarItemBase::InitItem(QDPromoSidebar&, Yamble::Promo::PromoLinkModel model) {
    SetModel(std::move(model));
    Object().SetActive(false);
}

void QDSidebarItemBase::SetModel(Yamble::Promo::PromoLinkModel model) {
    _model = std::move(model);
    if (Engine::Image* image = img.Get()) image->sprite = _model->Sprite();
}

void QDSidebarItemBase::UpdateItem(float dt) {
    _pulser.Update(dt);
    _timer.Update(dt);
}

void QDSidebarItemBase::Show(float) {
    Object().SetActive(true);
    StartTimerPulse();
}

void QDSidebarItemBase::Hide(float) {
    Object().SetActive(false);
    _pulser.Stop();
    _timer.Stop();
    // A pulse stopped halfway leaves the image scaled, so its size is put back for the next
    // showing.
    if (Engine::Image* image = img.Get()) image->Rect().localScale = {1, 1, 1};
}

void QDSidebarItemBase::StartTimerPulse() {
    // Drawn anew for each wait and icon, which keeps the icons from pulsing in step.
    const float delay = Engine::CurrentRun().random.Range(kMinPulseDelay, kMaxPulseDelay);
    _timer.Start(
        [this] {
            Pulse();
            StartTimerPulse();
        },
        delay);
}

void QDSidebarItemBase::Pulse() {
    AnimUtils::Pulse(_pulser, 1).OnLerp.Add([this](Engine::Vec2 s) {
        if (Engine::Image* image = img.Get()) {
            image->Rect().localScale.x = s.x;
            image->Rect().localScale.y = s.y;
        }
    });
}

void QDSidebarItemBase::OnPointerClick(Engine::PointerEventData&) {
    // Without a model, before InitItem or SetModel, a click does nothing.
    if (_model) OpenStoreLink(*_model);
}

}  // namespace Quendle::Promo
