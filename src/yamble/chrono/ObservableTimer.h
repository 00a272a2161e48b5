#pragma once
// A one-shot timer that reports its progress on every update and raises OnDone once.
#include <optional>

#include "engine/core/DestroyWatch.h"
#include "engine/core/Event.h"
#include "yamble/chrono/Timer.h"

namespace Yamble::Chrono {

class ObservableTimer {
  public:
    explicit ObservableTimer(float duration);

    Engine::Event<float> Progress;  // fraction elapsed
    Engine::Event<> OnDone;
    Engine::Event<> OnReset;

    // Starts over with the current duration.
    void Reset();
    void Reset(float duration);
    // False when the time is up (on the update that ends it and on every later one).
    bool UpdateTimer(float dt);

    bool IsRunning() const { return _timer.has_value(); }

  private:
    std::optional<Timer> _timer;
    float _duration;
    Engine::DestroyWatch _watch;  // a Progress subscriber may destroy the timer
};

}  // namespace Yamble::Chrono
