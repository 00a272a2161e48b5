/*
 * Shows the sprite found for the chosen food and fades it out on request. InitGameElement settles
 * whether the card is active at all, and Hide starts a fade that UpdateGameElement moves on and
 * that ends by deactivating the object.
 */
#include "quendle/food/QDIngredsInfo.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "quendle/food/Constants.h"
#include "quendle/food/Extensions.h"
#include "yamble/food/FoodFx.h"

namespace Quendle::Food {

namespace {
constexpr float kHideDuration = 0.5f;
}

void QDIngredsInfo::InitGameElement(Yamble::Food::YFGameController& gc) {
    _gc.Reset(&gc);
    Engine::SpritePtr card =
        Extensions::GetSpriteFromFolder(resourceFolder, gc.SelectedFood(), false);
    if (Engine::Image* image = img.Get(); image && card) image->sprite = card;
    Object().SetActive(card != nullptr);
    if (QDBtnBase* btn = btnHide.Get())
        btn->OnEndInside.Add(*this, [this](const Engine::PointerEventData&) { Hide(); });
}

void QDIngredsInfo::UpdateGameElement(float dt) {
    _twShow.Update(dt);
}

void QDIngredsInfo::Hide() {
    // A second tap during the fade would otherwise bring the card back to full alpha and play the
    // tap sound again.
    if (_twShow.IsRunning()) return;
    if (Yamble::Food::YFGameController* gc = _gc.Get())
        Yamble::Food::PlaySfx(gc->Sfx.Get(), std::string(Constants::SfxTap));
    SetAlpha(1);
    _twShow
        .Start([this] { Object().SetActive(false); }, Yamble::Tween::Timing(kHideDuration), 1.0f,
               0.0f, true)
        .OnLerp.Add([this](float a) { SetAlpha(a); });
}

void QDIngredsInfo::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace Quendle::Food
