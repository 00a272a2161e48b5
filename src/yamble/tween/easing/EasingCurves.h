#pragma once
// The easing curve families, each as In, Out and InOut over a progress k (0 at the start, 1 at
// the end). Single precision, no allocation; powers are plain multiplications. For every InOut
// the progress is doubled and the first half is the branch d < 1, so k = 0.5 takes the second.
// Nothing is clamped: inputs outside 0..1 are extrapolated by the same formulas.
#include <cmath>

#include "engine/core/Math.h"

namespace Yamble::Tween {

// pi and 2 pi as single-precision values.
inline constexpr float kEasingPi = 3.1415927f;
inline constexpr float kEasingTwoPi = 6.2831855f;

class Quadratic {
  public:
    static float In(float k) { return k * k; }
    static float Out(float k) { return k * (2 - k); }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1) return 0.5f * d * d;
        return -0.5f * ((d - 1) * (d - 3) - 1);
    }
};

class Cubic {
  public:
    static float In(float k) { return k * k * k; }
    static float Out(float k) {
        const float m = k - 1;
        return m * m * m + 1;
    }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1) return 0.5f * d * d * d;
        const float m = d - 2;
        return 0.5f * (m * m * m + 2);
    }
};

class Quartic {
  public:
    static float In(float k) { return k * k * k * k; }
    static float Out(float k) {
        const float m = k - 1;
        return 1 - m * m * m * m;
    }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1) return 0.5f * d * d * d * d;
        const float m = d - 2;
        return -0.5f * (m * m * m * m - 2);
    }
};

class Quintic {
  public:
    static float In(float k) { return k * k * k * k * k; }
    static float Out(float k) {
        const float m = k - 1;
        return m * m * m * m * m + 1;
    }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1) return 0.5f * d * d * d * d * d;
        const float m = d - 2;
        return 0.5f * (m * m * m * m * m + 2);
    }
};

class Sinusoidal {
  public:
    static float In(float k) { return 1 - std::cos(k * kEasingPi / 2); }
    static float Out(float k) { return std::sin(k * kEasingPi / 2); }
    static float InOut(float k) { return 0.5f * (1 - std::cos(kEasingPi * k)); }
};

// The end points are pinned with the tolerance test, since 2^-10 is not 0.
class Exponential {
  public:
    static float In(float k) {
        if (Engine::Approximately(k, 0)) return 0;
        return std::exp2(10 * (k - 1));
    }
    static float Out(float k) {
        if (Engine::Approximately(k, 1)) return 1;
        return 1 - std::exp2(-10 * k);
    }
    static float InOut(float k) {
        if (Engine::Approximately(k, 0)) return 0;
        if (Engine::Approximately(k, 1)) return 1;
        const float d = 2 * k;
        if (d < 1) return 0.5f * std::exp2(10 * (d - 1));
        return 0.5f * (2 - std::exp2(-10 * (d - 1)));
    }
};

class Circular {
  public:
    static float In(float k) { return 1 - std::sqrt(1 - k * k); }
    static float Out(float k) {
        const float m = k - 1;
        return std::sqrt(1 - m * m);
    }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1) return -0.5f * (std::sqrt(1 - d * d) - 1);
        const float m = d - 2;
        return 0.5f * (std::sqrt(1 - m * m) + 1);
    }
};

// Amplitude 1, period 0.4 (so a phase offset of 0.1). InOut is left unpinned: its formula
// lands within about 0.0005 of 0 and 1.
class Elastic {
  public:
    static float In(float k) {
        if (Engine::Approximately(k, 0)) return 0;
        if (Engine::Approximately(k, 1)) return 1;
        return -std::exp2(10 * (k - 1)) * std::sin((k - 1.1f) * kEasingTwoPi / 0.4f);
    }
    static float Out(float k) {
        if (Engine::Approximately(k, 0)) return 0;
        if (Engine::Approximately(k, 1)) return 1;
        return std::exp2(-10 * k) * std::sin((k - 0.1f) * kEasingTwoPi / 0.4f) + 1;
    }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1)
            return -0.5f * std::exp2(10 * (d - 1)) * std::sin((d - 1.1f) * kEasingTwoPi / 0.4f);
        return 0.5f * std::exp2(-10 * (d - 1)) * std::sin((d - 1.1f) * kEasingTwoPi / 0.4f) + 1;
    }
};

class Back {
  public:
    static constexpr float s = 1.70158f;     // overshoot of In and Out
    static constexpr float s2 = 2.5949095f;  // overshoot of InOut: s * 1.525

    static float In(float k) { return k * k * ((s + 1) * k - s); }
    static float Out(float k) {
        const float m = k - 1;
        return m * m * ((s + 1) * m + s) + 1;
    }
    static float InOut(float k) {
        const float d = 2 * k;
        if (d < 1) return 0.5f * (d * d * ((s2 + 1) * d - s2));
        const float m = d - 2;
        return 0.5f * (m * m * ((s2 + 1) * m + s2) + 2);
    }
};

class Bounce {
  public:
    static float In(float k) { return 1 - Out(1 - k); }
    // Four parabolic hops; the breakpoints are divisions by 2.75 in single precision.
    static float Out(float k) {
        constexpr float a = 7.5625f;
        if (k < 1 / 2.75f) return a * k * k;
        if (k < 2 / 2.75f) {
            const float m = k - 1.5f / 2.75f;
            return a * m * m + 0.75f;
        }
        if (k < 2.5f / 2.75f) {
            const float m = k - 2.25f / 2.75f;
            return a * m * m + 0.9375f;
        }
        const float m = k - 2.625f / 2.75f;
        return a * m * m + 0.984375f;
    }
    static float InOut(float k) {
        if (k < 0.5f) return In(2 * k) * 0.5f;
        return Out(2 * k - 1) * 0.5f + 0.5f;
    }
};

}  // namespace Yamble::Tween
