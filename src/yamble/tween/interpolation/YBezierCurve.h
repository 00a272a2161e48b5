#pragma once
// Movement along a quadratic Bezier curve at a linear pace, after an optional delay; plus the
// quadratic and cubic curve points for callers that drive their own progress.
#include <optional>

#include "engine/core/DestroyWatch.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "yamble/chrono/Timer.h"

namespace Yamble::Tween {

class YBezierCurve {
  public:
    YBezierCurve(Engine::Vec2 from, Engine::Vec2 to, Engine::Vec2 control, float duration,
                 float delay);
    YBezierCurve(const YBezierCurve&) = delete;
    YBezierCurve& operator=(const YBezierCurve&) = delete;

    Engine::Event<Engine::Vec2> Cur;
    Engine::Event<float> Time;
    Engine::Event<> OnDone;

    // True while waiting or moving; false on the update that ends it and after.
    bool Update(float dt);
    // Time(1), Cur(to), OnDone.
    void Done();

    static Engine::Vec2 Quadratic(Engine::Vec2 p0, Engine::Vec2 p1, Engine::Vec2 p2, float t);
    static Engine::Vec2 Cubic(Engine::Vec2 p0, Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3,
                              float t);

  private:
    Engine::Vec2 _control;
    Engine::Vec2 _from;
    Engine::Vec2 _to;
    std::optional<Chrono::Timer> _timer;
    std::optional<Chrono::Timer> _delay;
    Engine::DestroyWatch _watch;
};

}  // namespace Yamble::Tween
