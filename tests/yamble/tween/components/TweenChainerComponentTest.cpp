// The chainer component as a scene places it: it gathers the tweens below it on its first
// frame, plays its start ids (in any letter case) and advances them every frame by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "yamble/tween/components/TweenChainer.h"

namespace {

using Engine::SceneObject;
using Yamble::Tween::TweenChainer;

// Moves by (60, 0) over 0.5 s, linear.
std::string Move(const std::string& id) {
    return R"({ "type": "TweenMove", "m_tweenData": { "m_id": ")" + id + R"(" }, "m_type": 2,
        "m_moveData": [ { "m_pos": [60, 0], "m_tween": { "m_tweenType": 1,
          "m_timeData": { "duration": { "min": 0.5, "max": 0.5 } } } } ] })";
}

std::string Scene(const std::string& chainer) {
    return R"({ "format": 1, "objects": [
      { "name": "Panel", "components": [ )" +
           chainer + ", " + Move("OnShow") + R"( ],
        "children": [
          { "name": "Title", "components": [ )" +
           Move(" onshow ") + R"( ] },
          { "name": "Hidden", "active": false, "components": [ )" +
           Move("ONSHOW") + R"( ] },
          { "name": "Later", "components": [ )" +
           Move("later") + R"( ] }
        ] } ] })";
}

class ChainerComponentTest : public testing::Test {
  protected:
    TweenChainer& Load(const std::string& chainer) {
        EXPECT_TRUE(run.Load("Chained", Scene(chainer)));
        EXPECT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
        return *Find("")->GetComponent<TweenChainer>();
    }
    SceneObject* Find(const std::string& child) {
        return run.rt.scenes.Active().Find(child.empty() ? "Panel" : "Panel/" + child);
    }
    float X(const std::string& child) { return Find(child)->rect.anchoredPosition.x; }

    Testing::HeadlessRun run;
};

const char* kOnShow = R"({ "type": "TweenChainer", "m_playAtStart": ["onshow"] })";

TEST_F(ChainerComponentTest, NothingIsRegisteredBeforeTheFirstFrame) {
    TweenChainer& chainer = Load(kOnShow);
    EXPECT_EQ(chainer.m_tweener, nullptr);
    chainer.Play("later");  // nothing to play yet
    chainer.Replay();
    run.Frames(1);
    ASSERT_NE(chainer.m_tweener, nullptr);
    EXPECT_FALSE(chainer.m_tweener->IsTweenPlaying("later"));
}

// Ids match ignoring case; " onshow " is another id. The inactive child is registered too.
TEST_F(ChainerComponentTest, TheFirstFramePlaysTheStartIdsInAnyCase) {
    TweenChainer& chainer = Load(kOnShow);
    run.Frames(1);
    EXPECT_EQ(chainer.m_tweener->GetExistingTweens("onshow").size(), 2u);
    EXPECT_TRUE(chainer.m_tweener->IsTweenPlaying("onshow"));
    EXPECT_FALSE(chainer.m_tweener->IsTweenPlaying(" onshow "));
    EXPECT_FALSE(chainer.m_tweener->IsTweenPlaying("later"));
    EXPECT_EQ(X(""), 0);  // the first update of a step waits
}

// 1/60 s frames: the start frame waits, then about 30 frames blend to the end.
TEST_F(ChainerComponentTest, StartTweensRunOnTheFrameClockAndEnd) {
    TweenChainer& chainer = Load(kOnShow);
    run.Frames(16);
    EXPECT_NEAR(X(""), 30, 1e-2f);
    EXPECT_NEAR(X("Hidden"), 30, 1e-2f);
    EXPECT_EQ(X("Title"), 0);
    run.Frames(16);
    EXPECT_EQ(X(""), 60);
    EXPECT_FALSE(chainer.m_tweener->IsPlaying());
}

TEST_F(ChainerComponentTest, PlayStartsOneIdAndStopLeavesTheValues) {
    TweenChainer& chainer = Load(R"({ "type": "TweenChainer" })");
    run.Frames(1);
    EXPECT_FALSE(chainer.m_tweener->IsPlaying());  // no start ids
    chainer.Play("LATER");
    run.Frames(10);
    EXPECT_TRUE(chainer.m_tweener->IsTweenPlaying("later"));
    chainer.Stop();
    const float stopped = X("Later");
    run.Frames(10);
    EXPECT_EQ(X("Later"), stopped);
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 60);
}

// Replay ends the running pass at its end, then plays the start tweens from there.
TEST_F(ChainerComponentTest, ReplayFinishesThenPlaysTheStartTweensAgain) {
    TweenChainer& chainer = Load(kOnShow);
    run.Frames(5);
    chainer.Replay();
    EXPECT_EQ(X(""), 60);
    run.Frames(32);
    EXPECT_NEAR(X(""), 120, 1e-3f);
    chainer.FastForward();
    EXPECT_FALSE(chainer.m_tweener->IsPlaying());
}

TEST_F(ChainerComponentTest, StepByStepStillStartsOneIdListAsOneChunk) {
    TweenChainer& chainer = Load(
        R"({ "type": "TweenChainer", "m_tweenerType": 1, "m_playAtStart": ["onshow", "later"] })");
    run.Frames(16);
    EXPECT_NEAR(X(""), 30, 1e-2f);
    EXPECT_NEAR(X("Later"), 30, 1e-2f);
    EXPECT_TRUE(chainer.m_tweener->IsPlaying());
}

TEST_F(ChainerComponentTest, AnInactiveChainerDoesNotRun) {
    TweenChainer& chainer = Load(kOnShow);
    Find("")->SetActive(false);
    run.Frames(5);
    EXPECT_EQ(chainer.m_tweener, nullptr);
}

}  // namespace
