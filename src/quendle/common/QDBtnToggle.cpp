/*
 * Hooks into the touch events of its YTappable base: the start and end of a tap scale the image,
 * and an end inside flips the state.
 */
#include "quendle/common/QDBtnToggle.h"

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/ImageExtensions.h"

namespace Quendle {

using Ev = const Engine::PointerEventData&;

void QDBtnToggle::InitTappable(Engine::Camera* camera) {
    YTappable::InitTappable(camera);
    _img.Reset(Object().GetComponent<Engine::Image>());
    OnStartTap.Add(*this, [this](Ev) { SetScale(kPressScale); });
    OnEndTap.Add(*this, [this](Ev) { SetScale(1); });
    OnEndInside.Add(*this, [this](Ev) { Toggle(); });
}

void QDBtnToggle::Toggle() {
    // Must come before the picture is chosen, since the choice reads the new Value.
    IsOn.Next(!IsOn.Value);
    if (Engine::Image* img = _img.Get()) img->sprite = IsOn.Value ? spriteOn : spriteOff;
}

void QDBtnToggle::SetScale(float s) {
    if (Engine::Image* img = _img.Get()) Yamble::Core::ImageExtensions::SetScale(*img, s);
}

}  // namespace Quendle
