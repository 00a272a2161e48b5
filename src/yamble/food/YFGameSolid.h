#pragma once
// A block (butter, chocolate): released, the piece flies to its place by the bowl and the
// block drops into the bowl in an arc, turning as it falls.
#include <string>

#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameIngredPiece.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Food {

class YFGameSolid : public YFGameIngredPiece {
  public:
    Engine::Vec2 movePos;
    Engine::Ref<Engine::Image> imgBlock;
    float applyDuration = 1;
    std::string sfxAppliedId;
    float applyRotation = 45;

    void UpdateGameElement(float dt) override;
    void OnDragEndColliding(YFGameIngredTargetBase& target) override;
    void AnimateBlock(YFGameIngredTargetBase& target);

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("movePos", &YFGameSolid::movePos);
        f.Field("imgBlock", &YFGameSolid::imgBlock);
        f.Field("applyDuration", &YFGameSolid::applyDuration);
        f.Field("sfxAppliedId", &YFGameSolid::sfxAppliedId, Audio::SoundId);
        f.Field("applyRotation", &YFGameSolid::applyRotation);
    }

  private:
    // One step of the drop: the curve is rebuilt from where the block is now.
    void StepBlock(float t);
    void HandleBlockDone();

    Tween::COneShot<Tween::InterpolationFloat> _drop;
};

}  // namespace Yamble::Food
