#pragma once
// The splash where an object was tapped: the picture shows at the object's place and fades
// out in a second, growing a little, with the particle effect named by the kind's tag. A new
// tap restarts the one splash at its own place.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/arcade/ArcadeEvents.h"
#include "yamble/arcade/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::TwoDee {
class YParticlePool;
}

namespace Quendle::Cubbina {

class CBSplatSplash : public Engine::Component, public Yamble::ArcadeShooting::IGameElement {
  public:
    static constexpr float kMaxSize = 175;
    static constexpr float kFadeDuration = 1;
    static constexpr float kGrowth = 0.05f;

    void InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) override;
    void UpdateGameElement(float dt) override { _tweener.Update(dt); }

  private:
    void Splash(const Yamble::ArcadeShooting::TappedObjectEv& tapped);
    void FadeStep(float v);
    void Hide();

    Engine::Ref<Engine::Image> _img;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _tweener;
    Engine::Ref<Yamble::TwoDee::YParticlePool> _particlePool;
};

}  // namespace Quendle::Cubbina
