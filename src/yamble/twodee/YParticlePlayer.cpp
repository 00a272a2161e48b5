/*
 * Turns moves on a touch surface into pooled particle effects. Initialisation only queues Start,
 * which finds the pool and subscribes to the surface. Each move then passes through the screen
 * overload of PlayParticle, which maps the point to world space, and on to the world overload,
 * which asks the pool.
 */
#include "yamble/twodee/YParticlePlayer.h"

#include "engine/app/Runtime.h"

namespace Yamble::TwoDee {

// The pool may be listed after this player, so it is fetched once every controller exists.
void YParticlePlayer::InitSceneController(Core::ISceneStarter& starter) {
    starter.OnStartSceneController().Add(*this, [this](Core::ISceneStarter& s) { Start(s); });
}

void YParticlePlayer::Start(Core::ISceneStarter& starter) {
    ParticlePool.Reset(starter.GetController<YParticlePool>(true));
    UI::YTouchSurface* surface = touchSurface.Get();
    if (!surface) {
        Engine::CurrentRun().log.Error(DebugName() + ": no touchSurface to follow");
        return;
    }
    surface->OnMovingTouch.Add(*this, [this](const UI::YTouchSurface::Touch& touch) {
        PlayParticle(swipeParticleId, touch.ScreenPos);
    });
}

void YParticlePlayer::PlayParticle(const std::string& id, Engine::Vec2 screenPos) {
    if (id.empty()) return;
    const Engine::Camera* camera = renderCamera.Get();
    // With no camera, screen (120, 80) becomes world (120, 80, 0).
    const Engine::Vec2 world = camera ? camera->ScreenToWorldPoint(screenPos) : screenPos;
    PlayParticle(id, Engine::Vec3{world.x, world.y, 0});
}

void YParticlePlayer::PlayParticle(const std::string& id, Engine::Vec3 worldPos) {
    if (id.empty()) return;
    // The returned effect is not kept, so nothing here releases a looping one.
    if (YParticlePool* pool = ParticlePool.Get()) pool->Activate(id, worldPos);
}

}  // namespace Yamble::TwoDee
