#pragma once
// A small emitter: bursts and a rate, lifetime, speed and spread, gravity, size and colour
// over life, a sprite, looping. Particles live in world space once emitted.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {

class ParticleSystem : public Component, public CustomDrawable {
  public:
    // Room for this many is reserved up front, vertices included.
    static constexpr int kMaxParticles = 4096;

    SpritePtr sprite;
    bool looping = true;
    bool playOnAwake = true;
    float duration = 1;  // seconds of one emission cycle
    float rate = 20;     // particles per second
    int burst = 0;       // particles at the start of each cycle
    float lifetime = 1;
    float speed = 100;         // world units per second
    float speedSpread = 0.3f;  // fraction of random speed variation
    float direction = 90;      // degrees, 90 is up
    float spread = 30;         // degrees either side
    Vec2 gravity{0, -200};
    float startSize = 24, endSize = 8;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float startRotationSpread = 180;  // degrees
    float angularVelocity = 0;        // degrees per second
    int maxParticles = 256;
    BlendMode blend = BlendMode::Normal;

    void Play();
    void Stop();             // stops emitting; live particles fade out
    void Clear();            // removes live particles
    bool IsPlaying() const;  // emitting, or particles still alive
    int AliveCount() const { return int(m_particles.size()); }
    // Emits `count` particles now.
    void Emit(int count);

    void Awake() override;
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;
    void Draw(DrawList& list, float groupAlpha) const override;

    template <class F>
    static void Describe(F& f) {
        f.Field("sprite", &ParticleSystem::sprite);
        f.Field("looping", &ParticleSystem::looping);
        f.Field("playOnAwake", &ParticleSystem::playOnAwake);
        f.Field("duration", &ParticleSystem::duration);
        f.Field("rate", &ParticleSystem::rate);
        f.Field("burst", &ParticleSystem::burst, AtMost{kMaxParticles});
        f.Field("lifetime", &ParticleSystem::lifetime);
        f.Field("speed", &ParticleSystem::speed);
        f.Field("speedSpread", &ParticleSystem::speedSpread);
        f.Field("direction", &ParticleSystem::direction);
        f.Field("spread", &ParticleSystem::spread);
        f.Field("gravity", &ParticleSystem::gravity);
        f.Field("startSize", &ParticleSystem::startSize);
        f.Field("endSize", &ParticleSystem::endSize);
        f.Field("startColor", &ParticleSystem::startColor);
        f.Field("endColor", &ParticleSystem::endColor);
        f.Field("startRotationSpread", &ParticleSystem::startRotationSpread);
        f.Field("angularVelocity", &ParticleSystem::angularVelocity);
        f.Field("maxParticles", &ParticleSystem::maxParticles, AtMost{kMaxParticles});
        f.Field("blend", &ParticleSystem::blend);
    }

  private:
    void Reserve();
    void Age(float dt);
    void EmitOverTime(float dt);

    struct Particle {
        Vec2 position, velocity;
        float age, life, rotation;
    };
    std::vector<Particle> m_particles;  // reserved to maxParticles: no allocation per frame
    mutable std::vector<DrawVertex> m_vertices;
    bool m_emitting = false;
    bool m_burstPending = false;  // the cycle's burst goes out on the next update
    float m_cycleTime = 0;
    float m_emitDebt = 0;
};

}  // namespace Engine
