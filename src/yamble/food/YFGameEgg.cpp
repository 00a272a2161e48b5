/*
 * Flies the dropped egg to its cracking point, then swaps the picture and reports the mix done
 * from ReactThen's callback.
 */
#include "yamble/food/YFGameEgg.h"

#include "yamble/extensions/UIRectExt.h"
#include "yamble/food/FoodFx.h"

namespace Yamble::Food {

void YFGameEgg::OnDragEndColliding(YFGameIngredTargetBase& target) {
    BeginAdd(target);
    Move(crackPos, false, kMoveDuration, [this] { Crack(); });
}

void YFGameEgg::Crack() {
    PlaySfx(_sfx.Get(), sfxCrackedId);
    if (Engine::Image* egg = imgEgg.Get()) {
        egg->sprite = sprCrack;
        // A 200 by 100 sprite gives a 100 by 50 rect.
        if (sprCrack) Core::UIRectExt::SetSize(egg->Rect(), sprCrack->NativeSize() * 0.5f);
    }
    ReactThen([this] { IsMixDone.Next(true); });
}

}  // namespace Yamble::Food
