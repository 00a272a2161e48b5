// Playing chunks of tweens at once or one after another, selecting registered tweens by id,
// and the callbacks that say a chunk is done.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "yamble/tween/chainer/CTweenChainer.h"
#include "yamble/tween/core/CTweenMove.h"

using namespace Yamble::Tween;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

// A tween placed on a scene object, the way designers attach them: it builds its move in
// Setup and is driven by whoever registered it.
class MoveComponent : public Engine::Component, public ITween {
  public:
    std::string id = "move";
    Vec2 to{100, 0};
    float duration = 0.5f;
    int setups = 0;

    const std::string& TweenId() const override { return id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    void Setup() override {
        ++setups;
        m_tween = std::make_unique<CTweenMove>(id, Object(), to, duration,
                                               Yamble::Tween::Easing::Linear, TargetType::UIRect);
    }
    void Play() override { m_tween->Play(); }
    void Stop() override { m_tween->Stop(); }
    void FastForward() override { m_tween->FastForward(); }
    bool UpdateTween(float dt) override { return m_tween->UpdateTween(dt); }

  private:
    std::unique_ptr<CTweenMove> m_tween;
};

class CTweenChainerTest : public testing::Test {
  protected:
    // A root object carrying one move tween of the given id and length.
    MoveComponent& Tween(const std::string& name, const std::string& id, float duration,
                         SceneObject* parent = nullptr) {
        SceneObject& o =
            parent ? parent->CreateChild(name) : run.rt.scenes.Active().CreateRoot(name);
        auto& t = o.AddComponent<MoveComponent>();
        t.id = id;
        t.duration = duration;
        return t;
    }
    OnCompleteCallback Note(std::string what) {
        return [this, what] { notes.push_back(what + "@" + std::to_string(frame)); };
    }
    // Updates the chainer until it is idle; the number of the last update.
    int RunToIdle(CTweenChainer& chainer, float dt) {
        while (chainer.Update(dt) && frame < 1000) ++frame;
        return ++frame;
    }

    Testing::HeadlessRun run;
    std::vector<std::string> notes;
    int frame = 1;  // the update being run, counted from 1
};

}  // namespace

// Chunk A (1 s) and chunk B (0.5 s) added on the same frame, updated at 1/8 s. A move waits
// one update, blends over its duration, and finishes on the update after progress 1.
TEST_F(CTweenChainerTest, ChunksRunTogetherOrOneAfterAnother) {
    struct Case {
        TweenerType type;
        std::vector<std::string> notes;
        int bFirstMoves, lastUpdate;
    };
    const Case cases[] = {
        // B is first updated on the update on which A finishes: that one is B's wait.
        {TweenerType::StepByStep, {"A@10", "B@15"}, 11, 15},
        {TweenerType::Simultaneous, {"B@6", "A@10"}, 2, 10},
    };
    for (const Case& c : cases) {
        notes.clear();
        frame = 1;
        CTweenChainer chainer(c.type);
        MoveComponent& a = Tween("A", "a", 1);
        MoveComponent& b = Tween("B", "b", 0.5f);
        chainer.Add(a).Add(b);
        chainer.PlayOnly({&a}, Note("A"));
        chainer.PlayOnly({&b}, Note("B"));
        int bFirstMoves = 0;
        while (frame < 100) {
            const bool busy = chainer.Update(0.125f);
            if (!bFirstMoves && b.Object().rect.anchoredPosition.x > 0) bFirstMoves = frame;
            EXPECT_EQ(busy, chainer.IsPlaying());
            if (!busy) break;
            ++frame;
        }
        EXPECT_EQ(notes, c.notes) << int(c.type);
        EXPECT_EQ(bFirstMoves, c.bFirstMoves) << int(c.type);
        EXPECT_EQ(frame, c.lastUpdate) << int(c.type);
        EXPECT_EQ(b.Object().rect.anchoredPosition, (Vec2{100, 0}));
    }
}

TEST_F(CTweenChainerTest, PlayExistingTweenPicksIdleTweensByIdIgnoringCase) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        bool playFirst;  // the matching tweens are already playing
        bool played;
    };
    const Case cases[] = {
        {"ids match ignoring case", {"onshow"}, false, true},
        {"any of several ids", {"nothing", "ONSHOW"}, false, true},
        {"no id", {}, false, false},
        {"an id nobody has", {"onhide"}, false, false},
        {"same length, other letters", {"onshoe"}, false, false},
        {"a longer id", {"onshow2"}, false, false},
        {"all matching tweens already play", {"OnShow"}, true, false},
    };
    for (const Case& c : cases) {
        notes.clear();
        CTweenChainer chainer;
        MoveComponent& t = Tween("Panel", "OnShow", 0.25f);
        chainer.Add(t);
        if (c.playFirst) chainer.PlayExistingAll({});
        const int chunksBefore = chainer.IsPlaying();
        EXPECT_EQ(chainer.PlayExistingTween(c.ids, Note("done")), c.played) << c.name;
        EXPECT_EQ(t.IsPlaying(), c.played || c.playFirst) << c.name;
        RunToIdle(chainer, 0.125f);
        EXPECT_EQ(notes.size(), c.played ? 1u : 0u) << c.name;
        EXPECT_EQ(chunksBefore, int(c.playFirst)) << c.name;
    }
}

TEST_F(CTweenChainerTest, EmptyChunkCallsBackOnTheNextUpdate) {
    CTweenChainer chainer;
    chainer.PlayOnly({}, Note("empty"));
    EXPECT_TRUE(chainer.IsPlaying());
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(chainer.Update(0.125f));
    EXPECT_EQ(notes, std::vector<std::string>{"empty@1"});
    EXPECT_FALSE(chainer.IsPlaying());
}

TEST_F(CTweenChainerTest, FastForwardAndStopEmptyTheQueueWithoutCallbacks) {
    struct Case {
        const char* name;
        void (*end)(CTweenChainer&);
        float aEnd, bEnd;  // x of each object afterwards
    };
    const Case cases[] = {
        {"FastForward puts every queued tween at its end",
         [](CTweenChainer& c) { c.FastForward(); }, 100, 100},
        {"Stop leaves every tween where it is", [](CTweenChainer& c) { c.Stop(); }, 50, 0},
        {"Clear drops the chunks and leaves the tweens running",
         [](CTweenChainer& c) { c.Clear(); }, 50, 0},
    };
    for (const Case& c : cases) {
        notes.clear();
        CTweenChainer chainer(TweenerType::StepByStep);
        MoveComponent& a = Tween("A", "a", 1);
        MoveComponent& b = Tween("B", "b", 0.5f);
        chainer.Add(a).Add(b);
        chainer.PlayOnly({&a}, Note("A"));
        chainer.PlayOnly({&b}, Note("B"));
        for (int i = 0; i < 5; ++i) chainer.Update(0.125f);
        c.end(chainer);
        EXPECT_FALSE(chainer.IsPlaying()) << c.name;
        EXPECT_FALSE(chainer.Update(0.125f)) << c.name;
        EXPECT_TRUE(notes.empty()) << c.name;
        EXPECT_EQ(a.Object().rect.anchoredPosition.x, c.aEnd) << c.name;
        EXPECT_EQ(b.Object().rect.anchoredPosition.x, c.bEnd) << c.name;
    }
}

TEST_F(CTweenChainerTest, StopTweenTakesTweensOutOfTheirChunks) {
    CTweenChainer chainer;
    MoveComponent& a = Tween("A", "a", 1);
    MoveComponent& b = Tween("B", "b", 1);
    MoveComponent& lone = Tween("Lone", "A", 1);
    chainer.Add(a).Add(b).Add(lone);
    chainer.PlayOnly({&a, &b}, Note("pair"));
    chainer.PlayOnly({&lone}, Note("lone"));
    chainer.Update(0.125f);
    chainer.Update(0.125f);
    chainer.StopTween("a");  // both a and the lone "A"
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(lone.IsPlaying());
    EXPECT_FALSE(chainer.IsTweenPlaying("A"));
    EXPECT_TRUE(chainer.IsTweensPlaying({"a", "b"}));
    frame = 3;
    // The emptied chunk finishes on the next update; the pair waits for b alone.
    RunToIdle(chainer, 0.125f);
    EXPECT_EQ(notes, (std::vector<std::string>{"lone@3", "pair@10"}));
    EXPECT_EQ(a.Object().rect.anchoredPosition.x, 12.5f);
}

TEST_F(CTweenChainerTest, RegistryGathersTweenComponentsAndSetsThemUp) {
    SceneObject& root = run.rt.scenes.Active().CreateRoot("Screen");
    auto& own = root.AddComponent<MoveComponent>();
    own.id = "OnShow";
    MoveComponent& child = Tween("Title", "onshow", 0.25f, &root);
    MoveComponent& hidden = Tween("Hidden", "ONSHOW", 0.25f, &child.Object());
    hidden.Object().SetActive(false);
    Tween("Other", "onhide", 0.25f, &root);

    CTweenChainer alone;
    alone.Add(root, false);
    EXPECT_EQ(alone.GetExistingTweens("onshow"), std::vector<ITween*>{&own});

    CTweenChainer all;
    all.Add(root, true).Add(root, true);  // registering twice keeps one entry each
    EXPECT_EQ(all.GetExistingTweens("onshow"), (std::vector<ITween*>{&own, &child, &hidden}));
    EXPECT_EQ(all.GetExistingTween("OnHide")->TweenId(), "onhide");
    EXPECT_EQ(all.GetExistingTween("missing"), nullptr);
    EXPECT_GE(hidden.setups, 1);

    CTweenChainer listed;
    listed.Add(std::vector<SceneObject*>{&child.Object(), nullptr, &hidden.Object()});
    EXPECT_EQ(listed.GetExistingTweens("onshow"), (std::vector<ITween*>{&child, &hidden}));
    EXPECT_EQ(listed.GetExistingTweens("OnShow").size(), 2u);  // own was not listed

    EXPECT_TRUE(all.PlayExistingTween({"onShow"}, {}));
    EXPECT_TRUE(all.IsTweenPlaying("ONSHOW"));
    EXPECT_FALSE(all.IsTweenPlaying("onhide"));
    EXPECT_FALSE(all.IsTweensPlaying({"onhide", "missing"}));
}

TEST_F(CTweenChainerTest, PlayExistingAllRestartsTweensThatAlreadyPlay) {
    CTweenChainer chainer(TweenerType::StepByStep);
    MoveComponent& a = Tween("A", "a", 0.5f);
    chainer.Add(a);
    chainer.PlayExistingAll(Note("first"));
    for (int i = 0; i < 3; ++i) chainer.Update(0.125f);
    ASSERT_EQ(a.Object().rect.anchoredPosition.x, 50);
    chainer.PlayExistingAll(Note("again"));
    frame = 4;
    std::vector<float> xs;
    while (chainer.Update(0.125f) && frame < 100) {
        xs.push_back(a.Object().rect.anchoredPosition.x);
        ++frame;
    }
    // The new play runs from x = 50 over the full duration; the queued chunk then finds
    // its tween finished on the same update.
    EXPECT_EQ(xs, (std::vector<float>{50, 62.5f, 75, 87.5f, 100}));
    EXPECT_EQ(notes, (std::vector<std::string>{"first@9", "again@9"}));
}

// A callback runs while the chunk list is being walked: it may queue more (updated on the
// same update, behind the walk) or empty the list.
TEST_F(CTweenChainerTest, CallbacksMayQueueOrClearChunksMidUpdate) {
    CTweenChainer chainer(TweenerType::StepByStep);
    MoveComponent& a = Tween("A", "a", 0.25f);
    MoveComponent& b = Tween("B", "b", 0.25f);
    a.Setup();
    b.Setup();
    chainer.PlayOnly({&a}, [&] {
        notes.push_back("A@" + std::to_string(frame));
        chainer.PlayOnly({&b}, Note("B"));
    });
    RunToIdle(chainer, 0.125f);
    // B is queued on update 4 and waits out that same update.
    EXPECT_EQ(notes, (std::vector<std::string>{"A@4", "B@7"}));

    notes.clear();
    frame = 1;
    chainer.PlayOnly({&a}, [&] {
        notes.push_back("A@" + std::to_string(frame));
        chainer.Stop();
        chainer.PlayOnly({}, Note("after stop"));
    });
    chainer.PlayOnly({&b}, Note("never"));
    RunToIdle(chainer, 0.125f);
    EXPECT_EQ(notes, (std::vector<std::string>{"A@4", "after stop@5"}));
}

TEST_F(CTweenChainerTest, TweensDestroyedWithTheirObjectAreSkipped) {
    CTweenChainer chainer;
    MoveComponent& a = Tween("A", "a", 1);
    MoveComponent& doomed = Tween("Doomed", "a", 1);
    chainer.Add(a).Add(doomed);
    chainer.PlayExistingTween({"a"}, Note("done"));
    doomed.Object().Destroy();
    run.Frames(1);  // destruction happens at the end of the frame
    EXPECT_EQ(chainer.GetExistingTweens("a"), std::vector<ITween*>{&a});
    frame = 1;
    RunToIdle(chainer, 0.125f);
    EXPECT_EQ(notes, std::vector<std::string>{"done@10"});
}
