/*
 * Checks the easing curves from two sides: through CEasings::GetEasing, which picks a curve by
 * number, and through direct calls of the curve functions. The two sides are tied together by a
 * table that pairs numbers with functions and expects identical results. The float comparison
 * Engine::Approximately is tested here as well, because the pinned end points of several
 * exponential and elastic curves depend on its tolerance. The tests share no state, and the cases
 * sit in local tables, so a new curve or number needs its own rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Math.h"
#include "yamble/tween/easing/CEasings.h"
#include "yamble/tween/easing/EasingCurves.h"

using namespace Yamble::Tween;

namespace {

using Curve = float (*)(float);

// The cast does no range check, so numbers without a curve, such as -1 or 25, reach GetEasing as
// they are and its fallback can be tested.
float Ease(float t, int number) {
    return CEasings::GetEasing(t, Easing(number));
}

// Equal, or both not a number (the circular curves outside 0..1).
bool Same(float a, float b) {
    // NaN compares unequal even to itself, so a plain == would fail two results that agree on
    // having no real value.
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

// Pins both parts of the tolerance: a relative part and a tiny absolute floor. A difference of
// 0.0005 is equal at 1000, where it is 5e-7 of the value, while 0.002 is 2e-6 of it and is not.
// Next to 0 the relative part vanishes and only the floor is left: 7 denormal steps pass, 8 do
// not.
TEST(ToleranceTest, ComparesByRelativeErrorWithATinyFloorNearZero) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1, 1, true},
        {1, std::nextafter(1.0f, 2.0f), true},
        {1, 0.9999995f, true},
        {1, 1.000002f, false},
        {1000, 1000.0005f, true},  // the tolerance grows with the magnitude
        {1000, 1000.002f, false},
        {0, 0, true},
        {0, tiny, true},
        {0, 7 * tiny, true},
        {0, 8 * tiny, false},
        {0, 1e-30f, false},
        {-1, -1.0000005f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // The arguments are swapped because a tolerance scaled by only one of the two values could
        // give a different answer in each order.
        EXPECT_EQ(Engine::Approximately(c.b, c.a), c.equal)
            << "symmetric: " << c.b << " vs " << c.a;
    }
}

// Samples the numbered lookup, including its edges: numbers outside the table return t unchanged,
// and t itself is not clamped, so InQuad at 1.5 gives 1.5 * 1.5 = 2.25. The bounce rows mirror
// each other: InBounce at 0.5 is 1 - OutBounce at 0.5, or 1 - 0.765625 = 0.234375.
TEST(CEasings, StatedValues) {
    struct Case {
        const char* name;
        float t;
        int easing;
        float expected;
        float tolerance;  // 0: exactly
    };
    const Case cases[] = {
        {"Linear", 0.3f, 0, 0.3f, 0},
        {"past the last number", 0.3f, 25, 0.3f, 0},
        {"negative number", 0.3f, -1, 0.3f, 0},
        {"InQuad", 0.5f, 1, 0.25f, 1e-7f},
        {"OutQuad", 0.5f, 2, 0.75f, 1e-7f},
        {"InOutQuad first half", 0.25f, 3, 0.125f, 1e-7f},
        {"InOutQuad second half", 0.75f, 3, 0.875f, 1e-7f},
        {"InOutCubic middle", 0.5f, 6, 0.5f, 1e-7f},
        {"InBack leaves 0..1 below", 0.5f, 22, -0.0876975f, 1e-6f},
        {"OutBack leaves 0..1 above", 0.5f, 23, 1.0876975f, 1e-6f},
        {"OutBounce", 0.5f, 20, 0.765625f, 1e-6f},
        {"InBounce", 0.5f, 19, 0.234375f, 1e-6f},
        {"OutBounce end", 1, 20, 1, 1e-6f},
        {"InExpo pinned at 0", 0, 10, 0, 0},
        {"OutExpo pinned at 1", 1, 11, 1, 0},
        {"InOutExpo middle", 0.5f, 12, 0.5f, 1e-7f},
        {"inputs are not clamped", 1.5f, 1, 2.25f, 1e-6f},
    };
    for (const Case& c : cases) {
        const float got = Ease(c.t, c.easing);
        // A zero tolerance asks for the exact float, which suits results that are passed through
        // or pinned rather than computed.
        if (c.tolerance == 0)
            EXPECT_EQ(got, c.expected) << c.name;
        else
            EXPECT_NEAR(got, c.expected, c.tolerance) << c.name;
    }
}

TEST(CEasings, EveryNumberMapsZeroToZeroAndOneToOne) {
    // The bound is written out by hand, so a number added after 24 is not covered until it is
    // raised. Number 0 is the linear case.
    for (int number = 0; number <= 24; ++number) {
        EXPECT_NEAR(Ease(0, number), 0, 1e-6f) << "easing " << number;
        EXPECT_NEAR(Ease(1, number), 1, 1e-6f) << "easing " << number;
    }
}

// The numbers are stored in scene data, so each must keep naming the same curve.
TEST(CEasings, EachNumberNamesItsCurve) {
    struct Case {
        int number;
        Curve curve;
    };
    // The order is not by degree: Quintic has 16 to 18, after Circular, and not the places behind
    // Quartic. Number 0 has no row, since linear is not one of the curve functions.
    const Case cases[] = {
        {1, Quadratic::In},    {2, Quadratic::Out},    {3, Quadratic::InOut},
        {4, Cubic::In},        {5, Cubic::Out},        {6, Cubic::InOut},
        {7, Quartic::In},      {8, Quartic::Out},      {9, Quartic::InOut},
        {10, Exponential::In}, {11, Exponential::Out}, {12, Exponential::InOut},
        {13, Circular::In},    {14, Circular::Out},    {15, Circular::InOut},
        {16, Quintic::In},     {17, Quintic::Out},     {18, Quintic::InOut},
        {19, Bounce::In},      {20, Bounce::Out},      {21, Bounce::InOut},
        {22, Back::In},        {23, Back::Out},        {24, Back::InOut},
    };
    // Several samples are needed because different curves can meet at one point; at 0.5, for
    // instance, Quadratic.InOut and Exponential.InOut both give 0.5. The values 0.45 to 0.55 lie
    // around the middle, where the InOut curves change halves, and -0.25 and 1.2 would reveal
    // clamping on one side only.
    const float ts[] = {-0.25f, 0.1f, 0.3f, 0.45f, 0.5f, 0.55f, 0.8f, 0.95f, 1.2f};
    for (const Case& c : cases)
        for (float t : ts)
            EXPECT_TRUE(Same(Ease(t, c.number), c.curve(t)))
                << "easing " << c.number << " at " << t;
}

// Calls the functions directly and so also reaches the Sinusoidal and Elastic families, which have
// no number in the table above.
TEST(EasingCurves, EveryCurveMapsZeroToZeroAndOneToOne) {
    struct Case {
        const char* name;
        Curve curve;
        float tolerance;
    };
    // A tolerance of 0 marks the curves whose ends must be exact. Elastic.InOut has the loosest
    // bound, 0.0005, and no row in the end point test below either.
    const Case cases[] = {
        {"Quadratic.In", Quadratic::In, 1e-6f},
        {"Quadratic.Out", Quadratic::Out, 1e-6f},
        {"Quadratic.InOut", Quadratic::InOut, 1e-6f},
        {"Cubic.In", Cubic::In, 1e-6f},
        {"Cubic.Out", Cubic::Out, 1e-6f},
        {"Cubic.InOut", Cubic::InOut, 1e-6f},
        {"Quartic.In", Quartic::In, 1e-6f},
        {"Quartic.Out", Quartic::Out, 1e-6f},
        {"Quartic.InOut", Quartic::InOut, 1e-6f},
        {"Quintic.In", Quintic::In, 1e-6f},
        {"Quintic.Out", Quintic::Out, 1e-6f},
        {"Quintic.InOut", Quintic::InOut, 1e-6f},
        {"Sinusoidal.In", Sinusoidal::In, 1e-6f},
        {"Sinusoidal.Out", Sinusoidal::Out, 1e-6f},
        {"Sinusoidal.InOut", Sinusoidal::InOut, 1e-6f},
        {"Exponential.In", Exponential::In, 0},
        {"Exponential.Out", Exponential::Out, 0},
        {"Exponential.InOut", Exponential::InOut, 0},
        {"Circular.In", Circular::In, 1e-6f},
        {"Circular.Out", Circular::Out, 1e-6f},
        {"Circular.InOut", Circular::InOut, 1e-6f},
        {"Elastic.In", Elastic::In, 0},
        {"Elastic.Out", Elastic::Out, 0},
        {"Elastic.InOut", Elastic::InOut, 0.0005f},
        {"Back.In", Back::In, 1e-6f},
        {"Back.Out", Back::Out, 1e-6f},
        {"Back.InOut", Back::InOut, 1e-6f},
        {"Bounce.In", Bounce::In, 1e-6f},
        {"Bounce.Out", Bounce::Out, 1e-6f},
        {"Bounce.InOut", Bounce::InOut, 1e-6f},
    };
    for (const Case& c : cases) {
        if (c.tolerance == 0) {
            EXPECT_EQ(c.curve(0), 0) << c.name;
            EXPECT_EQ(c.curve(1), 1) << c.name;
        } else {
            EXPECT_NEAR(c.curve(0), 0, c.tolerance) << c.name;
            EXPECT_NEAR(c.curve(1), 1, c.tolerance) << c.name;
        }
    }
}

// Points inside the range, worked out by hand from each family's formula.
TEST(EasingCurves, InteriorValues) {
    struct Case {
        const char* name;
        Curve curve;
        float k;
        float expected;
    };
    // The rows pick points on different branches of the piecewise curves. For Bounce.Out, 0.2,
    // 0.6, 0.85 and 0.95 each fall in another hop; the first gives 7.5625 * 0.2 * 0.2 = 0.3025.
    // InOut rows at mirrored points add up to 1, such as 0.1171875 and 0.8828125 for Bounce at
    // 0.25 and 0.75.
    const Case cases[] = {
        {"Quadratic.InOut takes the second branch at 0.5", Quadratic::InOut, 0.5f, 0.5f},
        {"Cubic.Out", Cubic::Out, 0.5f, 0.875f},
        {"Cubic.InOut", Cubic::InOut, 0.75f, 0.9375f},
        {"Quartic.Out", Quartic::Out, 0.5f, 0.9375f},
        {"Quartic.InOut", Quartic::InOut, 0.25f, 0.03125f},
        {"Quartic.InOut second half", Quartic::InOut, 0.75f, 0.96875f},
        {"Quintic.In", Quintic::In, 0.5f, 0.03125f},
        {"Quintic.Out", Quintic::Out, 0.5f, 0.96875f},
        {"Quintic.InOut", Quintic::InOut, 0.75f, 0.984375f},
        {"Sinusoidal.In", Sinusoidal::In, 0.5f, 0.29289322f},
        {"Sinusoidal.Out", Sinusoidal::Out, 0.5f, 0.70710678f},
        {"Sinusoidal.InOut", Sinusoidal::InOut, 0.25f, 0.14644661f},
        {"Exponential.In", Exponential::In, 0.5f, 0.03125f},
        {"Exponential.Out", Exponential::Out, 0.5f, 0.96875f},
        {"Exponential.InOut", Exponential::InOut, 0.25f, 0.015625f},
        {"Exponential.InOut second half", Exponential::InOut, 0.75f, 0.984375f},
        {"Circular.In", Circular::In, 0.5f, 0.13397460f},
        {"Circular.Out", Circular::Out, 0.5f, 0.86602540f},
        {"Circular.InOut", Circular::InOut, 0.75f, 0.93301270f},
        {"Elastic.In", Elastic::In, 0.75f, -0.125f},
        {"Elastic.Out", Elastic::Out, 0.25f, 1.125f},
        {"Elastic.InOut", Elastic::InOut, 0.4f, -0.125f},
        {"Elastic.InOut second half", Elastic::InOut, 0.6f, 1.125f},
        {"Back.InOut", Back::InOut, 0.25f, -0.09968184f},
        {"Back.InOut second half", Back::InOut, 0.75f, 1.09968184f},
        {"Bounce.Out first hop", Bounce::Out, 0.2f, 0.3025f},
        {"Bounce.Out second hop", Bounce::Out, 0.6f, 0.7725f},
        {"Bounce.Out third hop", Bounce::Out, 0.85f, 0.94515625f},
        {"Bounce.Out last hop", Bounce::Out, 0.95f, 0.98453125f},
        {"Bounce.InOut", Bounce::InOut, 0.25f, 0.1171875f},
        {"Bounce.InOut second half", Bounce::InOut, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve(c.k), c.expected, 2e-6f) << c.name;
}

// The tolerance test pins the end points of the exponential and elastic curves, not an
// exact comparison: a progress a hair below 1 already counts as the end.
TEST(EasingCurves, EndPointsArePinnedByTheToleranceTest) {
    // The closest float below 1 and the smallest one above 0: neither equals the end point, so an
    // exact comparison in a curve would miss both.
    const float nearOne = std::nextafter(1.0f, 0.0f);
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        const char* name;
        Curve curve;
        float k;
        float expected;
    };
    const Case pinned[] = {
        {"Exponential.In", Exponential::In, tiny, 0},
        {"Exponential.Out", Exponential::Out, nearOne, 1},
        {"Exponential.InOut low", Exponential::InOut, tiny, 0},
        {"Exponential.InOut high", Exponential::InOut, nearOne, 1},
        {"Elastic.In low", Elastic::In, tiny, 0},
        {"Elastic.In high", Elastic::In, nearOne, 1},
        {"Elastic.Out low", Elastic::Out, tiny, 0},
        {"Elastic.Out high", Elastic::Out, nearOne, 1},
    };
    // Exact equality is the point here: the unpinned formula would leave Exponential.In near 2^-10
    // at the low end instead of 0.
    for (const Case& c : pinned) EXPECT_EQ(c.curve(c.k), c.expected) << c.name;

    // Beyond the tolerance the formula applies, 2^-10 away from the end.
    EXPECT_NEAR(Exponential::In(1e-30f), 0.0009765625f, 1e-9f);
    // The formula gives slightly more than 2^-10 below 1 here, because 0.99999 is not quite the
    // end, hence a wider tolerance than in the line before.
    EXPECT_NEAR(Exponential::Out(0.99999f), 1 - 0.0009765625f, 1e-6f);
}
