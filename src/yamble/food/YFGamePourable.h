#pragma once
// A jug or bag: released, it flies beside the target, tilts, pours a stream while the target
// reacts, tilts back and reports its ingredient in.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "yamble/anim/AnimData.h"
#include "yamble/anim/CAnimations.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameIngredPiece.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::TwoDee {
class YParticleObject;
}

namespace Yamble::Food {

class YFGamePourable : public YFGameIngredPiece {
  public:
    Engine::Event<> OnPourStart;
    Engine::Event<> OnPourDone;

    float pourRotation = 0;
    float pourDuration = 1;
    // From the target's world position to the pouring position, in the piece's parent's
    // units (scaled into world space with the parent).
    Engine::Vec2 pourOffset;
    std::string sfxPour;
    Engine::Ref<Engine::Image> imgTool;
    Engine::Ref<Engine::Image> imgLiquid;
    std::string particlePour;
    Engine::Ref<Engine::SceneObject> rectParticlePour;
    Anim::AnimData liquidAnim;

    void InitGameElement(YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnDragEndColliding(YFGameIngredTargetBase& target) override;

    void Pour();
    void Normalize(std::function<void()> onDone);
    // Where the piece pours from for this target, in world space.
    Engine::Vec2 PourPosition(const YFGameIngredTargetBase& target) const;
    bool IsTilting() const { return _tilt.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("pourRotation", &YFGamePourable::pourRotation);
        f.Field("pourDuration", &YFGamePourable::pourDuration);
        f.Field("pourOffset", &YFGamePourable::pourOffset);
        f.Field("sfxPour", &YFGamePourable::sfxPour, Audio::SoundId);
        f.Field("imgTool", &YFGamePourable::imgTool);
        f.Field("imgLiquid", &YFGamePourable::imgLiquid);
        f.Field("particlePour", &YFGamePourable::particlePour);
        f.Field("rectParticlePour", &YFGamePourable::rectParticlePour);
        f.Field("liquidAnim", &YFGamePourable::liquidAnim);
    }

  private:
    void Tilt(float from, float to, std::function<void()> onDone);
    void SetToolRotation(float degrees);
    void SetLiquidActive(bool active);

    TwoDee::YParticleObject* _particleObj = nullptr;
    Tween::COneShot<Tween::InterpolationFloat> _tilt;
    std::optional<Anim::CAnimations> _animLiquid;
};

}  // namespace Yamble::Food
