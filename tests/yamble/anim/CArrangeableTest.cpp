/*
 * Exercises a CArrangeable over three side-by-side units through one drag: OnArrangeStart may
 * trade ArrangeIndex values with a passed neighbour, UpdateArrangeable glides units towards the
 * slots of their indices, and OnArrangeEnd sends the released unit to its own slot. The fixture
 * inherits Row, so tests use its units directly, or build a fresh Row for each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "yamble/anim/CArrangeable.h"

using Engine::Vec2;
using Yamble::Anim::CArrangeable;
using Yamble::Anim::IArrangeable;

namespace {

struct Unit : IArrangeable {
    Engine::SceneObject object;
    Engine::RectTransform& ArrangeRect() override { return object.rect; }
    float X() const { return object.rect.anchoredPosition.x; }
};

// Three units 100 wide side by side at x = 0, 100, 200.
struct Row {
    Unit& A() { return units[0]; }
    Unit& B() { return units[1]; }
    Unit& C() { return units[2]; }
    // Returns a value only so that it can run as a member initializer, between units and row.
    bool Place() {
        for (int i = 0; i < 3; ++i) {
            units[std::size_t(i)].ArrangeIndex = i;
            units[std::size_t(i)].object.rect.anchoredPosition = {100.0f * float(i), 20};
        }
        return true;
    }
    std::vector<int> Indices() { return {A().ArrangeIndex, B().ArrangeIndex, C().ArrangeIndex}; }

    Testing::HeadlessRun run;
    std::array<Unit, 3> units;
    bool placed = Place();  // before the row reads the first unit's position
    CArrangeable row{{&units[0], &units[1], &units[2]}};
};

class CArrangeableTest : public testing::Test, public Row {};

}  // namespace

TEST_F(CArrangeableTest, SlotsLieSideBySideFromTheFirstUnitsLeftEdge) {
    EXPECT_EQ(row.GetToPos(0), (Vec2{0, 20}));
    EXPECT_EQ(row.GetToPos(1), (Vec2{100, 20}));
    EXPECT_EQ(row.GetToPos(2), (Vec2{200, 20}));
}

TEST_F(CArrangeableTest, ADraggedUnitTradesSlotsOnlyWithANeighbourItHasPassed) {
    struct Case {
        const char* name;
        int dragged;
        float x;
        std::vector<int> indices;  // of A, B, C afterwards
    };
    // With B at 210, beyond C at 200, B and C trade indices 1 and 2 while A keeps 0.
    const Case cases[] = {
        {"A short of B", 0, 90, {0, 1, 2}},   {"A past B", 0, 150, {1, 0, 2}},
        {"C back past B", 2, 90, {0, 2, 1}},  {"B past C", 1, 210, {0, 2, 1}},
        {"B back past A", 1, -10, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        Row fresh;
        Unit& dragged = fresh.units[std::size_t(c.dragged)];
        dragged.object.rect.anchoredPosition.x = c.x;
        fresh.row.OnArrangeStart(dragged);
        EXPECT_EQ(fresh.Indices(), c.indices) << c.name;
    }
}

TEST_F(CArrangeableTest, ANeighbourAlreadyMovingIsNotSwapped) {
    B().IsArranging = true;
    // Past B at 100, so only B's flag prevents the swap.
    A().object.rect.anchoredPosition.x = 150;
    row.OnArrangeStart(A());
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CArrangeableTest, ThePassedNeighbourGlidesForHalfASecondAndStopsWithoutASnap) {
    A().object.rect.anchoredPosition.x = 150;
    row.OnArrangeStart(A());
    ASSERT_TRUE(B().IsArranging);
    // Each update covers a growing fraction of the distance left to slot 0: 100 * 0.8 = 80, 80 *
    // 0.6 = 48, 48 * 0.4 = 19.2, 19.2 * 0.2 = 3.84. The fifth only ends the glide.
    const float expected[] = {80, 48, 19.2f, 3.84f,
                              3.84f};  // fraction 0.2, 0.4, 0.6, 0.8, then stop
    for (float x : expected) {
        row.UpdateArrangeable(0.1f);
        EXPECT_NEAR(B().X(), x, 1e-3f);
    }
    EXPECT_FALSE(B().IsArranging);
    EXPECT_EQ(B().DeltaArrange, 0);
    EXPECT_NE(B().X(), 0);

    row.OnArrangeEnd(A());  // released: off to the middle slot
    row.UpdateArrangeable(0.1f);
    // The fraction starts again at 0.2: from 150 towards 100 gives 140.
    EXPECT_NEAR(A().X(), 140, 1e-3f);
    EXPECT_EQ(row.GetToPos(A().ArrangeIndex), (Vec2{100, 20}));
}
