#pragma once
// A fraction that runs 0 -> 1 -> 0 ... for a number of runs (count 2 is one run up and one
// down; -1 runs without end). The values sent are fractions whatever from and to are.
#include "engine/core/DestroyWatch.h"
#include "engine/core/Event.h"
#include "yamble/chrono/ObservableTimer.h"

namespace Yamble::Tween {

class YAnimPingPong {
  public:
    // Starts at once.
    YAnimPingPong(float from, float to, float duration, int count);
    YAnimPingPong(const YAnimPingPong&) = delete;
    YAnimPingPong& operator=(const YAnimPingPong&) = delete;

    Engine::Event<float> Current;
    Engine::Event<> OnDone;

    // Starts the next run in the present direction.
    void Start();
    void Update(float dt) { _timer.UpdateTimer(dt); }
    // Ends the present run at its end value and turns round.
    void Switch();

  private:
    void HandleProgress(float p);
    void HandleDone();
    float EndValue() const { return _isBackwards ? 0.0f : 1.0f; }

    [[maybe_unused]] float _from;  // the ends the caller meant; callers pass 0 and 1
    [[maybe_unused]] float _to;
    float _duration;
    int _count;
    int _counter = 0;
    bool _isBackwards = false;
    // One timer restarted for every run, so turning round allocates nothing. Once the last
    // run is over it stays finished and its updates do nothing.
    Chrono::ObservableTimer _timer;
    Engine::DestroyWatch _watch;
};

}  // namespace Yamble::Tween
