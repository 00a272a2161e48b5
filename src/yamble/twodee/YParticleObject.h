#pragma once
// One pooled effect: a cloned particle system that is handed out, plays, and comes back to
// its pool once it has run out or its holder releases it.
#include <string>

#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "yamble/generics/IPoolObject.h"
#include "yamble/generics/YObjectPool.h"

namespace Yamble::TwoDee {

class YParticleObject : public Generic::IPoolObject<YParticleObject> {
  public:
    YParticleObject(Engine::ParticleSystem& particle, std::string id);

    std::string ObjId() const override { return _id; }
    void InitPoolObject(Generic::YObjectPool<YParticleObject>& pool) override;
    void OnActivated() override;
    void OnReleased() override;

    // Hands a finished one-shot effect back; looping effects wait for their holder.
    void UpdateObject(float dt);
    // Stops the effect at once and queues it as idle; an idle effect stays as it is.
    void Release();

    // Any enabled system of the effect, children included, still emits or shows particles.
    bool IsPlaying() const;
    // World space is a plane: z is always 0 and draw order comes from the hierarchy, so
    // setting a position takes only x and y.
    Engine::Vec3 Position() const;
    void SetPosition(Engine::Vec3 world);

  private:
    template <class F>
    void ForEachSystem(bool includeInactive, F&& f) const;

    Engine::Ref<Engine::ParticleSystem> _particle;
    std::string _id;
    Generic::YObjectPool<YParticleObject>* _pool = nullptr;
    bool _playing = false;
};

}  // namespace Yamble::TwoDee
