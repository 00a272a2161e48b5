/*
 * Steps a sequence matcher and a waypoint path by hand and compares their state with worked-out
 * results. The sequence tests feed inputs one at a time and look at what is still expected
 * afterwards. The path tests call Moving with a fixed frame time and check the current point and
 * the progress of the segments. Times are compared within a few frames, because a segment can only
 * end on a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "yamble/generics/CPathwayable.h"
#include "yamble/generics/CSequence.h"

using Engine::Vec2;
using Yamble::Generic::CPathwayable;
using Yamble::Generic::CSequence;

TEST(CSequence, EachInputMustBeTheNextAndAWrongOneStartsOver) {
    struct Case {
        std::vector<char> inputs;
        std::vector<bool> results;
        // Elements still expected after the last input. A wrong input refills the queue to 3, so
        // A, C, A, B ends with only C left and a count of 1.
        int countAfter;
    };
    const std::vector<Case> cases = {
        {{'A', 'B', 'C'}, {true, true, true}, 0},
        {{'A', 'C'}, {true, false}, 3},
        {{'A', 'C', 'A', 'B'}, {true, false, true, true}, 1},
        {{'B'}, {false}, 3},
        {{'A', 'B', 'C', 'A'}, {true, true, true, false}, 0},  // done: refused, no restart
    };
    for (const Case& c : cases) {
        CSequence<char> seq({'A', 'B', 'C'});
        std::vector<bool> results;
        for (char in : c.inputs) results.push_back(seq.IsMatchPeek(in));
        EXPECT_EQ(results, c.results) << std::string(c.inputs.begin(), c.inputs.end());
        EXPECT_EQ(seq.Count(), c.countAfter) << std::string(c.inputs.begin(), c.inputs.end());
    }
}

TEST(CSequence, AfterAWrongInputTheFirstElementIsExpectedAgain) {
    CSequence<char> seq({'A', 'B', 'C'});
    seq.IsMatchPeek('A');
    seq.IsMatchPeek('C');
    EXPECT_EQ(seq.DequeueSequence(), 'A');
}

TEST(CSequence, AddedElementsAreExpectedNowAndAfterEveryRestart) {
    CSequence<std::string> seq;
    // Taking from an empty sequence yields a default-constructed element.
    EXPECT_EQ(seq.DequeueSequence(), "");
    seq.AddSequence("x");
    seq.AddSequence("y");
    EXPECT_TRUE(seq.IsMatchPeek("x"));
    // "y" is due here, so the second "x" is wrong, and the restart brings back both added
    // elements.
    EXPECT_FALSE(seq.IsMatchPeek("x"));
    EXPECT_EQ(seq.Count(), 2);
    seq.ClearAll();
    EXPECT_FALSE(seq.IsMatchPeek("x"));
    // ClearAll drops the stored elements as well as the remaining ones, so a restart has nothing
    // to bring back.
    EXPECT_TRUE(seq.ResetSequences().empty());
}

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Moves until the path reports it is finished; returns the seconds taken.
float RunToEnd(CPathwayable& path, bool backwards) {
    float t = 0;
    // The cap of 1000 steps, about 16.7 seconds, ends the loop if the path never finishes. The
    // step on which Moving returns false is not added to the time.
    for (int i = 0; i < 1000 && path.Moving(kDt, backwards); ++i) t += kDt;
    return t;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST(CPathwayable, EachSegmentTakesOneOverSpeedForwardsAndHalfThatBack) {
    CPathwayable path({{0, 0}, {10, 0}, {10, 10}}, 1);
    ASSERT_EQ(path.m_wayPoints.size(), 2u);
    // The index is tested before Moving is called, so this loop stops without advancing the second
    // segment.
    float t = 0;
    while (path.m_curIdx == 0 && path.Moving(kDt, false)) t += kDt;
    EXPECT_NEAR(t, 1.0f, 2 * kDt);
    ExpectNear(path.Cur, {10, 0});

    t += RunToEnd(path, false);
    EXPECT_NEAR(t, 2.0f, 3 * kDt);
    ExpectNear(path.Cur, {10, 10});

    EXPECT_NEAR(RunToEnd(path, true), 1.0f, 3 * kDt);
    ExpectNear(path.Cur, {0, 0});
}

TEST(CPathwayable, HalfwayAlongASegmentTheCurrentPointIsItsMiddle) {
    CPathwayable path({{0, 0}, {10, 0}, {10, 10}}, 2);
    for (int i = 0; i < 15; ++i) path.Moving(kDt, false);  // a quarter second of a half second
    ExpectNear(path.Cur, {5, 0});
}

TEST(CPathwayable, SetProgressPicksTheNearestSegmentAndPlacesTheDistanceAlongIt) {
    CPathwayable path({{0, 0}, {10, 0}, {10, 10}}, 1);
    // The segment midpoints are (5,0) and (10,5), so (10,8) is nearer to the second, and 8 of its
    // 10 units give a progress of 0.8.
    path.SetProgress({10, 8});
    EXPECT_EQ(path.m_curIdx, 1);
    EXPECT_NEAR(path.m_wayPoints[1].Progress, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(path.m_wayPoints[0].Progress, 0);

    // Equally near both midpoints: the earlier segment wins.
    EXPECT_EQ(path.GetNearestPoint({10, 0}), &path.m_wayPoints[0]);
    // The lookup also moves the current index, here from 1 back to 0.
    EXPECT_EQ(path.m_curIdx, 0);
}

TEST(CPathwayable, ResetGoesBackToTheStart) {
    CPathwayable path({{0, 0}, {10, 0}, {10, 10}}, 1);
    RunToEnd(path, false);
    path.Reset();
    EXPECT_EQ(path.m_curIdx, 0);
    for (const auto& w : path.m_wayPoints) EXPECT_FLOAT_EQ(w.Progress, 0);
    EXPECT_NEAR(RunToEnd(path, false), 2.0f, 3 * kDt);
}
