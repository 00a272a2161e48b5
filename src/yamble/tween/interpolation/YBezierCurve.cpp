#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Yamble::Tween {

using Engine::Vec2;

YBezierCurve::YBezierCurve(Vec2 from, Vec2 to, Vec2 control, float duration, float delay)
    : _control(control), _from(from), _to(to), _timer(std::in_place, duration) {
    if (delay > 0) _delay.emplace(delay);
}

bool YBezierCurve::Update(float dt) {
    if (_delay) {
        if (_delay->UpdateTimer(dt)) return true;
        _delay.reset();  // and the same dt moves along the curve
    }
    if (!_timer) return false;
    if (!_timer->UpdateTimer(dt)) {
        Done();
        return false;
    }
    // A zero-length curve at a zero delta is at its end rather than at 0 / 0.
    const Chrono::TimerData& d = _timer->Data();
    const float t = d.Max > 0 ? d.Cur / d.Max : 1.0f;
    const Vec2 point = Quadratic(_from, _control, _to, t);
    Engine::DestroyWatch::Scope scope(_watch);
    Time.Invoke(t);
    if (!scope.Destroyed()) Cur.Invoke(point);
    return true;
}

void YBezierCurve::Done() {
    // Dropped first: OnDone may destroy the curve.
    _timer.reset();
    const Vec2 end = _to;
    Engine::DestroyWatch::Scope scope(_watch);
    Time.Invoke(1);
    if (scope.Destroyed()) return;
    Cur.Invoke(end);
    if (scope.Destroyed()) return;
    OnDone.Invoke();
}

Vec2 YBezierCurve::Quadratic(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

Vec2 YBezierCurve::Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 a = Vec2::Lerp(p0, p1, t);
    const Vec2 b = Vec2::Lerp(p1, p2, t);
    const Vec2 c = Vec2::Lerp(p2, p3, t);
    return Vec2::Lerp(Vec2::Lerp(a, b, t), Vec2::Lerp(b, c, t), t);
}

}  // namespace Yamble::Tween
