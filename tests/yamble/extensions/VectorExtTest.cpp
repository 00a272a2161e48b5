/*
 * Checks the Vector2Ext arithmetic with exact expected vectors, covering zero and equality tests,
 * interpolation, clamping and fitting to a size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "yamble/extensions/VectorExt.h"

using Engine::Vec2;
using Yamble::Core::Vector2Ext;

TEST(Vector2Ext, IsZeroMeansBothComponentsFloorToZero) {
    struct Case {
        Vec2 v;
        bool expected;
    };
    // Flooring makes the range lopsided: 0.99 floors to 0 and counts as zero, but -0.01 floors to
    // -1 and doesn't.
    const std::vector<Case> cases = {
        {{0, 0}, true},
        {{0.99f, 0.5f}, true},
        {{1, 0}, false},
        {{0, -0.01f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vector2Ext::IsZero(c.v), c.expected) << c.v.x << "," << c.v.y;
}

TEST(Vector2Ext, IsEqualUsesTheRelativeTolerance) {
    EXPECT_TRUE(Vector2Ext::IsEqual({1, 1000}, {1 + 1e-7f, 1000.0001f}));
    EXPECT_FALSE(Vector2Ext::IsEqual({1, 1}, {1.00001f, 1}));
    EXPECT_FALSE(Vector2Ext::IsEqual({0, 0}, {0, 1e-30f}));  // against zero only zero counts
}

TEST(Vector2Ext, LerpsClampsAndFits) {
    // The offset is added after interpolating: (5, 10) + (1, 1) = (6, 11). Factors outside 0 to 1
    // are clamped to the end points.
    EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, 0.5f, {1, 1}), (Vec2{6, 11}));
    EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, 3, {}), (Vec2{10, 20}));
    EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, -1, {}), (Vec2{0, 0}));
    EXPECT_EQ(Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 10}), (Vec2{0, 10}));
    // The longer side is brought down to the limit: 200 to 50 is a quarter, so 100 becomes 25.
    EXPECT_EQ(Vector2Ext::AspectRatio({200, 100}, 50), (Vec2{50, 25}));
    EXPECT_EQ(Vector2Ext::AspectRatio({100, 400}, 200), (Vec2{50, 200}));
    EXPECT_EQ(Vector2Ext::AspectRatio({40, 20}, 50), (Vec2{40, 20}));  // never enlarges
    EXPECT_FLOAT_EQ(Vector2Ext::Max({3, -7}), 3);
    EXPECT_EQ(Vector2Ext::Mul({2, 3}, {4, 5}), (Vec2{8, 15}));
    EXPECT_EQ(Vector2Ext::ToVector3({1, 2}), (Engine::Vec3{1, 2, 0}));
    EXPECT_EQ(Vector2Ext::ToListFloat({1, 2}), (std::vector<float>{1, 2}));
}
