#include "yamble/twodee/YParticleObject.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Yamble::TwoDee {

using Engine::ParticleSystem;
using Engine::SceneObject;

YParticleObject::YParticleObject(ParticleSystem& particle, std::string id)
    : _particle(&particle), _id(std::move(id)) {}

// Walks the effect's object and its descendants without allocating, so playing and polling
// effects during play costs nothing on the heap.
template <class F>
void YParticleObject::ForEachSystem(bool includeInactive, F&& f) const {
    ParticleSystem* root = _particle.Get();
    if (!root) return;
    root->Object().Walk(includeInactive, [&](const SceneObject& obj) {
        for (const auto& c : obj.Components())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
        return true;
    });
}

void YParticleObject::InitPoolObject(Generic::YObjectPool<YParticleObject>& pool) {
    _pool = &pool;
    OnReleased();
}

void YParticleObject::OnActivated() {
    if (ParticleSystem* ps = _particle.Get()) ps->Object().SetActive(true);
    ForEachSystem(false, [](ParticleSystem& ps) {
        if (ps.enabled) ps.Play();
    });
    _playing = true;
}

// Live particles are cleared too: the object goes inactive at once, and a reused effect must
// not bring back particles from where it last played.
void YParticleObject::OnReleased() {
    ForEachSystem(true, [](ParticleSystem& ps) {
        ps.Stop();
        ps.Clear();
    });
    if (ParticleSystem* ps = _particle.Get()) ps->Object().SetActive(false);
}

void YParticleObject::UpdateObject(float) {
    if (_playing && !IsPlaying()) Release();
}

void YParticleObject::Release() {
    if (!_playing || !_pool) return;
    _playing = false;
    _pool->Release(*this);
}

bool YParticleObject::IsPlaying() const {
    bool playing = false;
    // Inactive objects never update, so only what can still run counts.
    ForEachSystem(false, [&](const ParticleSystem& ps) {
        playing = playing || (ps.enabled && ps.IsPlaying());
    });
    return playing;
}

Engine::Vec3 YParticleObject::Position() const {
    const ParticleSystem* ps = _particle.Get();
    const Engine::Vec2 p = ps ? ps->Rect().Position() : Engine::Vec2{};
    return {p.x, p.y, 0};
}

void YParticleObject::SetPosition(Engine::Vec3 world) {
    if (ParticleSystem* ps = _particle.Get()) ps->Rect().SetPosition(world.xy());
}

}  // namespace Yamble::TwoDee
