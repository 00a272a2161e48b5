#pragma once
// Interpolations played one after the other, kept so the whole sequence can be restarted.
// A step that finishes hands over on the next update, so each step shows its end value.
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/DestroyWatch.h"
#include "engine/core/Event.h"
#include "yamble/core/YObservable.h"
#include "yamble/generics/CapacityData.h"
#include "yamble/tween/interpolation/InterpolationBase.h"

namespace Yamble::Tween {

template <class TLerp, class T>
class InterpolationSequence {
    static_assert(std::is_base_of_v<InterpolationBase<T>, TLerp>,
                  "steps must blend values of type T");

  public:
    using Step = std::shared_ptr<TLerp>;

    InterpolationSequence(std::vector<Step> steps, bool autoStart) : _steps(std::move(steps)) {
        if (autoStart) Start();
    }
    // Always starts.
    InterpolationSequence(std::initializer_list<Step> steps)
        : InterpolationSequence(std::vector<Step>(steps), true) {}
    InterpolationSequence(const InterpolationSequence&) = delete;
    InterpolationSequence& operator=(const InterpolationSequence&) = delete;

    Engine::Event<T> OnLerp;
    Engine::Event<> OnDone;
    Core::YObservable<Generic::CapacityData> Progress;  // steps finished of steps in total

    void Start() {
        _lerpers = _steps;
        for (const Step& step : _steps) step->Start();
        Progress.Next(Generic::CapacityData(int(_steps.size()), 0));
    }

    // True while steps remain and on the update that finishes the last one.
    bool Update(float dt) {
        if (_lerpers.empty()) return false;
        Engine::DestroyWatch::Scope scope(_watch);
        TLerp& head = *_lerpers.front();
        if (head.Update(dt)) {
            if (scope.Destroyed()) return true;
            const T value = head.Lerp();
            head.OnLerp.Invoke(value);
            if (scope.Destroyed()) return true;
            OnLerp.Invoke(value);
            return true;
        }
        _lerpers = _lerpers.subspan(1);
        Progress.Value.Add();
        Progress.Broadcast();
        if (scope.Destroyed() || !_lerpers.empty()) return true;
        OnDone.Invoke();
        return true;
    }

  private:
    std::vector<Step> _steps;        // as given, for restarts
    std::span<const Step> _lerpers;  // the queue: the steps of _steps not yet finished
    Engine::DestroyWatch _watch;
};

}  // namespace Yamble::Tween
