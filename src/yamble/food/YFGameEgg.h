/*
 * Extends the ingredient piece with a landing point, a cracked picture and a sound; the drop
 * handler starts the flight, and Crack runs at its end.
 */
#pragma once
// An egg: released, it flies to the rim and cracks.
#include <string>

#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameIngredPiece.h"

namespace Yamble::Food {

class YFGameEgg : public YFGameIngredPiece {
  public:
    Engine::Ref<Engine::Image> imgEgg;
    // An anchored position, not a world one.
    Engine::Vec2 crackPos;
    // When null, the image's size is left alone.
    Engine::SpritePtr sprCrack;
    std::string sfxCrackedId;

    void OnDragEndColliding(YFGameIngredTargetBase& target) override;

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("imgEgg", &YFGameEgg::imgEgg);
        f.Field("crackPos", &YFGameEgg::crackPos);
        f.Field("sprCrack", &YFGameEgg::sprCrack);
        f.Field("sfxCrackedId", &YFGameEgg::sfxCrackedId, Audio::SoundId);
    }

  private:
    void Crack();
};

}  // namespace Yamble::Food
