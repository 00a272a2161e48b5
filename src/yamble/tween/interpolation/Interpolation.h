#pragma once
// The eased 0..1 progress of one Timing, with its delay and repetition, advanced by the
// owner's frame delta. Idle until Start(); waiting while the delay runs; running; done once
// the timer is dropped.
#include <optional>

#include "engine/core/DestroyWatch.h"
#include "engine/core/Event.h"
#include "yamble/chrono/Timer.h"
#include "yamble/core/YObservable.h"
#include "yamble/tween/interpolation/Timing.h"

namespace Yamble::Tween {

class Interpolation {
    // The state every update reads comes first, so it shares a cache line with the vtable
    // pointer; thousands of these run each frame.
  protected:
    Engine::DestroyWatch _watch;

  private:
    Timing _timing;
    std::optional<Chrono::Timer> _timer;
    std::optional<Chrono::Timer> _delay;
    int _counter = 0;  // passes completed

  public:
    explicit Interpolation(const Timing& timing) : _timing(timing) {}
    virtual ~Interpolation() = default;
    Interpolation(const Interpolation&) = delete;
    Interpolation& operator=(const Interpolation&) = delete;

    Core::YObservable<float> Time{0};  // the eased progress, not clamped
    Core::YObservable<int> Percent{0};
    Engine::Event<> OnDone;

    // Begins again from the start, delay included.
    void Start();
    // True while waiting or running and on the update that finishes; false before Start()
    // and after the end.
    bool Update(float dt);
    // Ends at once: Time 1, Percent 100, OnDone.
    void SetDone();

  private:
    void Publish(float time);
};

}  // namespace Yamble::Tween
