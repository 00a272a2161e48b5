#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

Vec2 FromAngle(float degrees, float length) {
    return {std::cos(degrees * kDegrees) * length, std::sin(degrees * kDegrees) * length};
}

}  // namespace

void ParticleSystem::Awake() {
    Reserve();
    if (playOnAwake) Play();
}

// Room for the cap up front, so frames never allocate; grows only if the cap is raised.
void ParticleSystem::Reserve() {
    const std::size_t cap = std::size_t(std::max(maxParticles, 0));
    if (m_particles.capacity() < cap) m_particles.reserve(cap);
    if (m_vertices.capacity() < cap * 6) m_vertices.reserve(cap * 6);
}

void ParticleSystem::Play() {
    m_emitting = true;
    m_burstPending = true;
    m_cycleTime = 0;
    m_emitDebt = 0;
}

void ParticleSystem::Stop() {
    m_emitting = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return m_emitting || !m_particles.empty();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Reserve();
    Random& random = Runtime::Current().random;
    const Vec2 origin = Rect().Position();
    for (int i = 0; i < count && int(m_particles.size()) < maxParticles; ++i) {
        const float angle = direction + random.Range(-spread, spread);
        const float pace = speed * (1 + random.Range(-speedSpread, speedSpread));
        const float rotation = random.Range(-startRotationSpread, startRotationSpread);
        m_particles.push_back({origin, FromAngle(angle, pace), 0, lifetime, rotation});
    }
}

void ParticleSystem::Update(float dt) {
    Age(dt);
    if (m_emitting) EmitOverTime(dt);
}

void ParticleSystem::Age(float dt) {
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += angularVelocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
}

// Bursts open each cycle; the rate spreads the rest over it. A non-looping system emits
// only for the part of the frame that lies inside its duration.
void ParticleSystem::EmitOverTime(float dt) {
    if (m_burstPending) {
        m_burstPending = false;
        Emit(burst);
    }
    const float emitting = looping ? dt : std::clamp(duration - m_cycleTime, 0.0f, dt);
    // More than the cap is never owed, so a huge or negative rate cannot overflow the count.
    m_emitDebt = std::clamp(m_emitDebt + rate * emitting, 0.0f, float(std::max(maxParticles, 0)));
    const int due = int(m_emitDebt);
    m_emitDebt -= float(due);
    Emit(due);

    m_cycleTime += dt;
    if (m_cycleTime < duration) return;
    if (looping && duration > 0) {
        m_cycleTime = std::fmod(m_cycleTime, duration);
        m_burstPending = true;
    } else {
        m_emitting = false;
    }
}

void ParticleSystem::Draw(DrawList& list, float groupAlpha) const {
    m_vertices.clear();
    for (const Particle& p : m_particles) {
        const float t = p.life > 0 ? std::min(p.age / p.life, 1.0f) : 1.0f;
        const float half = (startSize + (endSize - startSize) * t) / 2;
        Color color = Color::Lerp(startColor, endColor, t);
        color.a *= groupAlpha;
        // Corners of the rotated square: bottom-left, top-left, top-right, bottom-right.
        const Vec2 right = FromAngle(p.rotation, half), up = FromAngle(p.rotation + 90, half);
        const DrawVertex bl{p.position - right - up, color, {0, 0}};
        const DrawVertex tl{p.position - right + up, color, {0, 1}};
        const DrawVertex tr{p.position + right + up, color, {1, 1}};
        const DrawVertex br{p.position + right - up, color, {1, 0}};
        m_vertices.insert(m_vertices.end(), {bl, tl, tr, bl, tr, br});
    }
    if (!m_vertices.empty())
        list.Triangles(sprite.get(), m_vertices.data(), int(m_vertices.size()), blend);
}

}  // namespace Engine
