#pragma once
// An interpolation that blends a value of type T between two ends by its eased progress.
#include "yamble/tween/interpolation/Interpolation.h"

namespace Yamble::Tween {

template <class T>
class InterpolationBase : public Interpolation {
  protected:
    // Ahead of OnLerp: the ends are read on every blend.
    T _from;
    T _to;

  public:
    using ValueType = T;

    InterpolationBase(const Timing& timing, T from, T to, bool autoPlay)
        : Interpolation(timing), _from(from), _to(to) {
        if (autoPlay) Start();
    }

    Engine::Event<T> OnLerp;

    // The blend at the current progress, clamped to from..to.
    virtual T Lerp() const = 0;

    // Update, then hand the blend to OnLerp; false once there is nothing left to update.
    bool UpdateAutoLerp(float dt) {
        Engine::DestroyWatch::Scope scope(_watch);
        if (!Update(dt)) return false;
        if (scope.Destroyed()) return true;  // an OnDone handler dropped this interpolation
        if (OnLerp.HasSubscribers()) OnLerp.Invoke(Lerp());
        return true;
    }

  protected:
    // Time clamped to 0..1: overshooting curves move the progress, not the blend.
    float ClampedTime() const {
        const float t = Time.Value;
        return t < 0 ? 0 : (t > 1 ? 1 : t);
    }
};

}  // namespace Yamble::Tween
