/*
 * Tests the float, int and general maths helpers: rounding, angles, nearest points, conversions,
 * time text, powers of two, ranges and random draws. Deterministic helpers are mostly checked
 * through tables of inputs and results. Random ones are checked by range, count and uniqueness,
 * and the last test ties them to the generator owned by the running engine, where reseeding must
 * repeat the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "yamble/extensions/FloatExt.h"
#include "yamble/extensions/IntExt.h"
#include "yamble/extensions/MathExtensions.h"

using Yamble::Core::FloatExt;
using Yamble::Core::IntExt;
using Yamble::Core::MathExtensions;

// 0.125 and 0.375 are exact in binary, so they are true halves at two digits: 12.5 goes to the
// even 12, and 37.5 to the even 38.
TEST(FloatExt, RoundSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        float f;
        int digits;
        float expected;
    };
    // 2.345 is stored slightly above the half, 1.005 slightly below it.
    const std::vector<Case> cases = {
        {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f}, {2.345f, 2, 2.35f},   {1.005f, 2, 1.0f},
        {2.5f, 0, 2.0f},    {3.5f, 0, 4.0f},    {-0.125f, 2, -0.12f}, {123.456f, 1, 123.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FloatExt::Round(c.f, c.digits), c.expected) << c.f << " to " << c.digits;
}

TEST(FloatExt, AnglesWrapAndMeasure) {
    struct Wrap {
        float a, expected;
    };
    // Whole turns are taken off until the angle lies within -180 to 180: 190 - 360 = -170 and 540
    // - 360 = 180. Both ends are kept, so -540 gives -180 and not 180.
    for (const Wrap& c :
         std::vector<Wrap>{{190, -170}, {540, 180}, {360, 0}, {-190, -190}, {-540, -180}, {90, 90}})
        EXPECT_FLOAT_EQ(FloatExt::WrapAngle(c.a), c.expected) << c.a;

    struct Between {
        float x, y, offset, expected;
    };
    // The angle runs counter-clockwise from the positive x axis, and the offset is added before
    // wrapping into 0 to 360. For (1, 0), 0 - 90 wraps to 270 and 0 + 450 wraps to 90.
    const std::vector<Between> cases = {
        {0, 1, 0, 90},    {-1, 0, 0, 180}, {0, -1, 0, 270},
        {1, 0, -90, 270}, {1, 0, 450, 90}, {1, 1, 0, 45},
    };
    for (const Between& c : cases)
        EXPECT_NEAR(FloatExt::AngleBetween(c.x, c.y, c.offset), c.expected, 1e-3f)
            << c.x << "," << c.y << " + " << c.offset;
}

TEST(FloatExt, NearestPointPrefersTheEarlierOnATie) {
    // 3 and 7 are both 2 away from 5, so the order of the list decides; a later point must be
    // strictly nearer to win.
    EXPECT_FLOAT_EQ(FloatExt::GetNearestPointf(5, {3, 7}), 3);
    EXPECT_FLOAT_EQ(FloatExt::GetNearestPointf(5, {7, 3}), 7);
    EXPECT_FLOAT_EQ(FloatExt::GetNearestPointf(5, {0, 5.5f, 4}), 5.5f);
    // With no points to choose from, the value itself comes back.
    EXPECT_FLOAT_EQ(FloatExt::GetNearestPointf(5, {}), 5);
    EXPECT_EQ(IntExt::GetNearestPointi(5, {3, 7}), 3);
    EXPECT_EQ(IntExt::GetNearestPointi(-4, {10, -1, -7}), -1);
    // The distance from INT_MAX to INT_MIN does not fit in an int. If it overflowed to a negative
    // number, the far point would look nearest.
    EXPECT_EQ(IntExt::GetNearestPointi(INT_MAX, {INT_MIN, INT_MAX - 1}), INT_MAX - 1);
}

TEST(FloatExt, ConvertsArraysAndLists) {
    const float pair[] = {1, 2};
    EXPECT_EQ(FloatExt::ToVector2(pair), (Engine::Vec2{1, 2}));
    // A missing second element becomes 0, whereas the single number on the next line fills both
    // axes.
    EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{3}), (Engine::Vec2{3, 0}));
    EXPECT_EQ(FloatExt::ToVector2(4), (Engine::Vec2{4, 4}));
    const float rgba[] = {0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(FloatExt::ToColor(rgba), (Engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(FloatExt::Half(3), 1.5f);
    EXPECT_FLOAT_EQ(FloatExt::Multiply(3, 4), 12);
}

TEST(IntExt, SecToStringShowsMinutesAndTwoDigitSecondsWithinTheHour) {
    struct Case {
        int sec;
        const char* expected;
    };
    // Whole hours are dropped, not shown: 3725 leaves 125 seconds after the hour, which is 2:05,
    // and exactly 3600 reads 0:00.
    const std::vector<Case> cases = {
        {0, "0:00"},     {5, "0:05"},    {59, "0:59"},   {60, "1:00"},  {75, "1:15"},
        {3599, "59:59"}, {3600, "0:00"}, {3725, "2:05"}, {-5, "0:-05"},
    };
    for (const Case& c : cases) EXPECT_EQ(IntExt::SecToString(c.sec), c.expected) << c.sec;
}

TEST(IntExt, PowersOfTwoReadTheBitPattern) {
    struct Case {
        int v;
        bool isPower;
        int prev;
    };
    // The previous power is strictly smaller than the input, so 8 gives 4, and 1 gives 0 because
    // nothing lies below it. INT_MIN has a single bit set, the top one, so by its pattern it
    // counts as a power and the bit below it is 1 << 30.
    const std::vector<Case> cases = {
        {0, false, 0},      {1, true, 0},      {2, true, 0},
        {3, false, 2},      {8, true, 4},      {9, false, 8},
        {1000, false, 512}, {1024, true, 512}, {INT_MIN, true, 1 << 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntExt::IsPowerOfTwo(c.v), c.isPower) << c.v;
        EXPECT_EQ(IntExt::PrevPowerOfTwo(c.v), c.prev) << c.v;
    }
}

TEST(IntExt, RangesIncludeBothEnds) {
    EXPECT_TRUE(IntExt::IsWithin(1, 1, 3));
    EXPECT_TRUE(IntExt::IsWithin(3, 1, 3));
    EXPECT_FALSE(IntExt::IsWithin(4, 1, 3));
    EXPECT_EQ(IntExt::Flip(5), -5);
    EXPECT_EQ(MathExtensions::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(MathExtensions::Clamp(10, 0, 10), 10);
    EXPECT_EQ(MathExtensions::Clamp(11, 0, 10), 10);
    // Clamp needs only an ordering, so it works on strings: m sorts after the upper bound k and is
    // replaced by it.
    EXPECT_EQ(MathExtensions::Clamp<std::string>("m", "b", "k"), "k");
}

TEST(MathExtensions, RandomValuesKeepTheirRangesAndUniqueness) {
    // The upper bound is exclusive: 2, 3 and 4 may appear, 5 may not.
    for (int v : MathExtensions::GetRandomValue(2, 5, 50)) EXPECT_TRUE(v >= 2 && v < 5) << v;
    EXPECT_EQ(MathExtensions::GetRandomValue(0, 3, 7).size(), 7u);

    const std::vector<int> exclusions = {0, 2};
    for (int i = 0; i < 20; ++i) {
        // The range 0 to 5 without 0 and 2 holds exactly four values and four are requested, so
        // the set is fixed even though the draw is random.
        const std::vector<int> unique = MathExtensions::GetUniqueRandomValue(0, 6, 4, exclusions);
        EXPECT_EQ(std::set<int>(unique.begin(), unique.end()), (std::set<int>{1, 3, 4, 5}));
    }
    struct Case {
        int min, max, count;
        std::vector<int> exclusions;
        std::size_t expected;
    };
    // The result is cut to what is available instead of looping in search of more unique values.
    // In the third row, 0 to 2 without 1 leaves two candidates for a count of three. A negative
    // count gives an empty list.
    const std::vector<Case> cases = {
        {0, 10, 20, {}, 10},                    // count clamped to max
        {5, 10, 8, {}, 5},                      // more than the range holds
        {0, 3, 3, {1}, 2},                      // more than remains after the exclusions
        {0, 4, -2, {}, 0},   {3, 3, 2, {}, 0},  // empty range
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathExtensions::GetUniqueRandomValue(c.min, c.max, c.count, c.exclusions).size(),
                  c.expected)
            << c.min << ".." << c.max << " x" << c.count;
    EXPECT_EQ(MathExtensions::GetUniqueRandomValueArr(0, 5, 5).size(), 5u);

    for (int i = 0; i < 50; ++i) {
        // A single argument spans both signs, here -2 to 2.
        const float f = FloatExt::Random(2.0f);
        EXPECT_TRUE(f >= -2 && f <= 2) << f;
    }
}

TEST(MathExtensions, DrawsComeFromTheRunsSeededGenerator) {
    Testing::HeadlessRun run;
    // Compares addresses, since a copy of the generator would not follow the reseeding below.
    EXPECT_EQ(&MathExtensions::GetRandom(), &run.rt.random);
    // Mixes int and float draws so that both kinds must consume the same generator.
    auto draw = [] {
        std::vector<int> values = MathExtensions::GetRandomValue(0, 1000, 5);
        values.push_back(int(FloatExt::Random(0, 1000)));
        return values;
    };
    run.rt.random.Seed(42);
    const std::vector<int> first = draw();
    // Going back to the same seed restarts the sequence, so the second draw must repeat the first
    // value for value.
    run.rt.random.Seed(42);
    EXPECT_EQ(draw(), first);
}
