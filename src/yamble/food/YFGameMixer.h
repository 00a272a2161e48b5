/*
 * Declares the whisk as a draggable item with designer fields and a small held state. The flag
 * _shouldUpdateBlade and the tween _twShake are set together on pick-up and cleared together on
 * release. The blade animation lives longer and is merely paused in between.
 */
#pragma once
// The whisk: slides in once every ingredient is in; while held it wobbles, its blade turns
// and its sound plays.
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "yamble/anim/AnimData.h"
#include "yamble/anim/CAnimations.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/tween/interpolation/YAnimPingPong.h"

namespace Yamble::Food {

class YFGameMixer : public YFGameDraggableItem {
  public:
    Engine::Ref<Engine::Image> imgBlade;
    Anim::AnimData bladeAnim;
    // Largest angle to either side of zero, so 2 swings over 4 in all.
    float shakeRotation = 2;
    std::string sfxMixingId;

    void InitGameElement(YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    bool IsBladeTurning() const { return _shouldUpdateBlade; }

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("imgBlade", &YFGameMixer::imgBlade);
        f.Field("bladeAnim", &YFGameMixer::bladeAnim);
        f.Field("shakeRotation", &YFGameMixer::shakeRotation);
        f.Field("sfxMixingId", &YFGameMixer::sfxMixingId, Audio::SoundId);
    }

  private:
    void PickUp();
    void Release();

    // Stays empty when the blade image or its sprites are missing.
    std::optional<Anim::CAnimations> _animBlade;
    bool _shouldUpdateBlade = false;
    // Null while the whisk is not held.
    std::unique_ptr<Tween::YAnimPingPong> _twShake;
};

}  // namespace Yamble::Food
