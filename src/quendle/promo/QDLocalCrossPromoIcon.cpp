/*
 * Two one-shots hand over to each other: the delay's end starts the shake, and the shake's end
 * starts the next delay. Update has to drive both, and Awake sets _rt before the first delay
 * because the shake turns the icon through it.
 */
#include "quendle/promo/QDLocalCrossPromoIcon.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "quendle/common/QDParentalGate.h"
#include "yamble/extensions/UIRectExt.h"

namespace Quendle::Promo {

using Yamble::Core::UIRectExt;

void QDLocalCrossPromoIcon::Awake() {
    _url = urlSetting.empty() ? Yamble::Core::PlatformBasedString{urlIos, urlGoogle, urlAmazon, ""}
                              : Yamble::Core::PlatformBasedString::FromSetting(urlSetting);
    _url.Get();  // looked up at creation, so a missing page is reported at start, not at a tap
    _rt = &Rect();
    StartDelay();
}

void QDLocalCrossPromoIcon::Update(float dt) {
    _twShake.Update(dt);
    _delay.Update(dt);
}

void QDLocalCrossPromoIcon::StartDelay() {
    _delay.Start([this] { Shake(); }, float(Object().SiblingIndex() + 1));
}

void QDLocalCrossPromoIcon::Shake() {
    _twShake
        .Start(
            [this] {
                // The swing back ends at -4 degrees, so upright is restored before the wait.
                UIRectExt::SetRotation(*_rt, 0);
                StartDelay();
            },
            0.0f, 1.0f, kShakeDuration, kShakeCount)
        .Current.Add([this](float t) {
            // Maps 0 to -4 degrees, 0.5 to upright and 1 to +4.
            UIRectExt::SetRotation(*_rt,
                                   std::clamp(t, 0.0f, 1.0f) * 2 * kShakeDegrees - kShakeDegrees);
        });
}

void QDLocalCrossPromoIcon::OnPointerClick(Engine::PointerEventData&) {
    QDParentalGate::OpenLink(_url.Get());
}

}  // namespace Quendle::Promo
