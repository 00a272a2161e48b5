/*
 * Checks small value types against literal results: a counter held between zero and a maximum, a
 * float range limited to 0 to 1000 from which values are drawn, and a pair of whole numbers made
 * from a float vector. Most checks run over tables, and the failure text names the row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "yamble/generics/CapacityData.h"
#include "yamble/generics/RangeData.h"
#include "yamble/generics/Vec2Int.h"

using namespace Yamble::Generic;

TEST(CapacityData, AddStopsAtMaxAndRemoveAtZero) {
    CapacityData c(3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.Add()) << i;
    EXPECT_FALSE(c.Add());
    EXPECT_EQ(c.Cur, 3);
    EXPECT_TRUE(c.IsFull());

    CapacityData empty(3);
    EXPECT_FALSE(empty.Remove());
    EXPECT_EQ(empty.Cur, 0);
    EXPECT_FALSE(empty.IsAny());
}

TEST(CapacityData, ResetReturnsToTheStartingCountAndCopiesStartFromTheirCopiedCount) {
    CapacityData c(4, 1);
    c.Add();
    c.Add();
    // The count starts at 1 and two additions make 3 of 4, which is 0.75.
    EXPECT_FLOAT_EQ(c.DecimalPercentage(), 0.75f);
    EXPECT_FLOAT_EQ(c.Percentage(), 75.0f);
    c.Reset();
    EXPECT_EQ(c.Cur, 1);

    c.Add();
    // The copy takes the count it was made with, 2, as its own starting count, so its Reset goes
    // to 2 and not to the original's 1.
    CapacityData copy(c);
    copy.Add();
    copy.Reset();
    EXPECT_EQ(copy.Max, 4);
    EXPECT_EQ(copy.Cur, 2);
}

TEST(RangeData, ClampsOnFirstUseOnly) {
    struct Case {
        float min, max, clampedMin, clampedMax;
    };
    const std::vector<Case> cases = {
        {2, 1, 2, 2},   // max below min is raised to min
        {-5, 3, 0, 3},  // below zero
        {900, 2000, 900, 1000},
        {1500, 1600, 1000, 1000},
    };
    for (const Case& c : cases) {
        RangeData r(c.min, c.max);
        r.Clamp();
        EXPECT_FLOAT_EQ(r.min, c.clampedMin) << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(r.max, c.clampedMax) << c.min << ".." << c.max;
    }
    RangeData edited(1, 2);
    edited.Clamp();
    edited.min = -1;  // set after the first use: kept
    edited.Clamp();
    EXPECT_FLOAT_EQ(edited.min, -1);
}

TEST(RangeData, DrawsWithinTheRangeOrGivesTheOnlyValue) {
    Engine::Random random(7);
    // No Clamp call comes before the draws, so GetRand has to limit the range itself: 2 to 1
    // becomes 2 to 2, and -5 to 3 becomes 0 to 3.
    RangeData inverted(2, 1);
    RangeData single(0.25f);
    RangeData span(-5, 3);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FLOAT_EQ(inverted.GetRand(random), 2);
        EXPECT_FLOAT_EQ(single.GetRand(random), 0.25f);
        const float v = span.GetRand(random);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
    }
    RangeData nearlyEqual(1.0f, 1.0f + 1e-7f);
    // The two ends are neighbouring floats. EXPECT_FLOAT_EQ would accept either of them, so the
    // comparison is exact.
    EXPECT_EQ(nearlyEqual.GetRand(random), 1.0f + 1e-7f);  // exactly max, never a draw
}

TEST(Vec2Int, FloorsComponentsAndHalvesTowardZero) {
    struct Case {
        Engine::Vec2 v;
        int x, y, xHalf, yHalf;
        const char* text;
    };
    // Halving works on the floored value: -3 gives -1, where flooring the half would give -2.
    const std::vector<Case> cases = {
        {{-1.5f, 2.7f}, -2, 2, -1, 1, "-2,2"},
        {{-3.0f, 5.99f}, -3, 5, -1, 2, "-3,5"},
        {{0.4f, -0.1f}, 0, -1, 0, 0, "0,-1"},
    };
    for (const Case& c : cases) {
        const Vec2Int v(c.v);
        EXPECT_EQ(v.X(), c.x) << c.text;
        EXPECT_EQ(v.Y(), c.y) << c.text;
        EXPECT_EQ(v.XHalf(), c.xHalf) << c.text;
        EXPECT_EQ(v.YHalf(), c.yHalf) << c.text;
        EXPECT_EQ(v.ToString(), c.text);
        EXPECT_EQ(v.Half(), (Engine::Vec2{float(c.xHalf), float(c.yHalf)}));
    }
    const Vec2Int a({3.2f, 4.9f});
    EXPECT_EQ(a.Xy(), 12);
    EXPECT_EQ(a.Sum(), 7);
    // Y fills the low bits and X is shifted up by 16, so (3,4) gives 196612.
    EXPECT_EQ(a.Hash(), 4 | (3 << 16));
    // Both floor to (3,4), and the third component, 8, plays no part.
    EXPECT_EQ(a, Vec2Int::Create({3.9f, 4.1f, 8}));
    EXPECT_FALSE(a == Vec2Int({3.2f, 5.0f}));
}
