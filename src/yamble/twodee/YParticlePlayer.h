#pragma once
// Leaves a particle trail under a moving finger: each move on the touch surface plays the
// swipe effect from the scene's particle pool where the finger is.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "yamble/core/ISceneController.h"
#include "yamble/twodee/YParticlePool.h"
#include "yamble/ui/touch/YTouchSurface.h"

namespace Yamble::TwoDee {

class YParticlePlayer : public Engine::Component, public Core::ISceneController {
  public:
    Engine::Ref<YParticlePool> ParticlePool;   // the scene's pool, found at start
    Engine::Ref<Engine::Camera> renderCamera;  // none maps screen to world one to one
    Engine::Ref<UI::YTouchSurface> touchSurface;
    std::string swipeParticleId;

    void InitSceneController(Core::ISceneStarter& starter) override;
    void UpdateSceneController(float) override {}

    // Nothing for an empty id.
    void PlayParticle(const std::string& id, Engine::Vec2 screenPos);
    void PlayParticle(const std::string& id, Engine::Vec3 worldPos);

    template <class F>
    static void Describe(F& f) {
        f.Field("renderCamera", &YParticlePlayer::renderCamera);
        f.Field("touchSurface", &YParticlePlayer::touchSurface);
        f.Field("swipeParticleId", &YParticlePlayer::swipeParticleId);
    }

  private:
    void Start(Core::ISceneStarter& starter);
};

}  // namespace Yamble::TwoDee
