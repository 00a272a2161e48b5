/*
 * Supplies the Lerp that InterpolationBase leaves open, once per value type. UpdateAutoLerp
 * advances the timers, which sets Time, then calls Lerp and sends the result to OnLerp. With
 * autoPlay false, updates do nothing until Start() is called; until then Lerp returns the from
 * end.
 */
#pragma once
// The five value types an interpolation blends.
#include "engine/core/Math.h"
#include "yamble/tween/interpolation/InterpolationBase.h"

namespace Yamble::Tween {

class InterpolationFloat final : public InterpolationBase<float> {
  public:
    InterpolationFloat(const Timing& timing, float from, float to, bool autoPlay)
        : InterpolationBase(timing, from, to, autoPlay) {}
    // From 10 to 20 with Time at -0.088, the clamp holds the result at 10 instead of 9.12.
    float Lerp() const override { return _from + (_to - _from) * ClampedTime(); }
};

// Blended in floating point, then truncated toward zero.
class InterpolationInt final : public InterpolationBase<int> {
  public:
    InterpolationInt(const Timing& timing, int from, int to, bool autoPlay)
        : InterpolationBase(timing, from, to, autoPlay) {}
    // From 0 to 10 at 0.99 gives 9; 10 appears only at the end. Both ends become floats before the
    // subtraction, so a wide range cannot overflow int.
    int Lerp() const override {
        return int(float(_from) + (float(_to) - float(_from)) * ClampedTime());
    }
};

class InterpolationVec2 final : public InterpolationBase<Engine::Vec2> {
  public:
    InterpolationVec2(const Timing& timing, Engine::Vec2 from, Engine::Vec2 to, bool autoPlay)
        : InterpolationBase(timing, from, to, autoPlay) {}
    Engine::Vec2 Lerp() const override { return _from + (_to - _from) * ClampedTime(); }
};

class InterpolationVec3 final : public InterpolationBase<Engine::Vec3> {
  public:
    InterpolationVec3(const Timing& timing, Engine::Vec3 from, Engine::Vec3 to, bool autoPlay)
        : InterpolationBase(timing, from, to, autoPlay) {}
    Engine::Vec3 Lerp() const override { return _from + (_to - _from) * ClampedTime(); }
};

class InterpolationColor final : public InterpolationBase<Engine::Color> {
  public:
    InterpolationColor(const Timing& timing, Engine::Color from, Engine::Color to, bool autoPlay)
        : InterpolationBase(timing, from, to, autoPlay) {}
    Engine::Color Lerp() const override { return Engine::Color::Lerp(_from, _to, ClampedTime()); }
};

}  // namespace Yamble::Tween
