/*
 * Maps a progress value to its eased value by picking one curve function from the stored easing
 * number. It keeps no state, so the result depends on the two arguments alone.
 * Interpolation::Update passes elapsed time over duration and publishes the result as Time, which
 * the blending classes clamp later.
 */
#include "yamble/tween/easing/CEasings.h"

#include "yamble/tween/easing/EasingCurves.h"

namespace Yamble::Tween {

// One switch and inline curves: this runs once per animated value per frame.
float CEasings::GetEasing(float t, Easing easeType) {
    switch (easeType) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return Quadratic::In(t);
        case Easing::OutQuad:
            return Quadratic::Out(t);
        case Easing::InOutQuad:
            return Quadratic::InOut(t);
        case Easing::InCubic:
            return Cubic::In(t);
        case Easing::OutCubic:
            return Cubic::Out(t);
        case Easing::InOutCubic:
            return Cubic::InOut(t);
        case Easing::InQuart:
            return Quartic::In(t);
        case Easing::OutQuart:
            return Quartic::Out(t);
        case Easing::InOutQuart:
            return Quartic::InOut(t);
        case Easing::InExpo:
            return Exponential::In(t);
        case Easing::OutExpo:
            return Exponential::Out(t);
        case Easing::InOutExpo:
            return Exponential::InOut(t);
        // The circular curves take square roots, so t has to stay within 0..1: at t = 1.1, In
        // takes the root of -0.21 and yields NaN.
        case Easing::InCirc:
            return Circular::In(t);
        case Easing::OutCirc:
            return Circular::Out(t);
        case Easing::InOutCirc:
            return Circular::InOut(t);
        case Easing::InQuint:
            return Quintic::In(t);
        case Easing::OutQuint:
            return Quintic::Out(t);
        case Easing::InOutQuint:
            return Quintic::InOut(t);
        // Out mirrored on both axes: at t = 0.25, Out(0.75) is about 0.973, giving about 0.027.
        case Easing::InBounce:
            return 1 - Bounce::Out(1 - t);
        case Easing::OutBounce:
            return Bounce::Out(t);
        case Easing::InOutBounce:
            return Bounce::InOut(t);
        // These curves leave 0..1 in mid-run: at t = 0.5, In gives about -0.088 and Out about
        // 1.088.
        case Easing::InBack:
            return Back::In(t);
        case Easing::OutBack:
            return Back::Out(t);
        case Easing::InOutBack:
            return Back::InOut(t);
    }
    return t;  // numbers from data that name no curve
}

}  // namespace Yamble::Tween
