// The particle pool and player on a headless run: effects made up front, handed out by id,
// grown only where allowed, placed in the plane, and taken back when they finish or are
// released; the player's trail follows a finger from screen to world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/particles/ParticleSystem.h"
#include "yamble/twodee/YParticlePlayer.h"
#include "yamble/twodee/YParticlePool.h"

using Engine::ParticleSystem;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
using Yamble::TwoDee::YParticleObject;
using Yamble::TwoDee::YParticlePlayer;
using Yamble::TwoDee::YParticlePool;

namespace {

// Puff and Spark are one-shot bursts that run out after about 13 frames; Smoke loops and
// carries a looping child. The pool sits under an offset, scaled parent so that placing an
// effect has to go through world space. The player is listed before the pool it uses.
const char* kScene = R"({
  "format": 1,
  "objects": [
    { "name": "Starter", "components": [{ "type": "SceneStarter",
        "m_sceneControllerObjs": ["@Player", "@Effects/Pool"] }] },
    { "name": "Templates", "active": false, "children": [
        { "name": "Puff", "components": [{ "type": "ParticleSystem", "looping": false,
            "duration": 0.1, "burst": 3, "rate": 0, "lifetime": 0.2 }] },
        { "name": "Spark", "components": [{ "type": "ParticleSystem", "looping": false,
            "duration": 0.1, "burst": 3, "rate": 0, "lifetime": 0.2 }] },
        { "name": "Smoke", "components": [{ "type": "ParticleSystem", "rate": 30 }],
          "children": [{ "name": "Embers", "components": [{ "type": "ParticleSystem", "rate": 10 }] }] } ] },
    { "name": "Effects", "rect": { "anchor": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 50],
        "scale": [2, 2] },
      "children": [{ "name": "Pool", "components": [{ "type": "YParticlePool", "templates": [
          { "template": "@Templates/Puff", "id": "puff", "initCount": 2 },
          { "template": "@Templates/Spark", "id": "spark", "initCount": 2, "cloneWhenEmpty": true },
          { "template": "@Templates/Smoke", "id": "smoke", "initCount": 1 } ] }] }] },
    { "name": "Surface", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "Image" }, { "type": "YTouchSurface" }] },
    { "name": "Camera", "components": [{ "type": "Camera" }] },
    { "name": "Player", "components": [{ "type": "YParticlePlayer", "renderCamera": "@Camera",
        "touchSurface": "@Surface", "swipeParticleId": "spark" }] }
  ]
})";

// Fixture for the tests that share the scene above. Each test loads it anew, so clones, running
// effects and log entries do not pass from one test to another.
class ParticlePoolTest : public testing::Test {
  protected:
    // A failed ASSERT here makes the framework skip the test body, so the tests can use both
    // pointers without checking them. The lookups come after the frame because the controllers are
    // not set up before it.
    void SetUp() override {
        ASSERT_TRUE(run.Load("Effects", kScene));
        run.Frames(1);  // the starter sets the controllers up
        pool = Find("Effects/Pool").GetComponent<YParticlePool>();
        player = Find("Player").GetComponent<YParticlePlayer>();
        ASSERT_NE(pool, nullptr);
        ASSERT_NE(player, nullptr);
    }

    // Dereferences the result directly, so the path has to exist in the scene. Parts are separated
    // by a slash, starting from a root object.
    SceneObject& Find(const std::string& path) { return *run.rt.scenes.Active().Find(path); }

    // The pool's clones of one template, and how many of them are out playing.
    std::vector<SceneObject*> Clones(const std::string& name) {
        // Collected anew on each call because the pool can grow between two calls. Clones carry
        // the name of their template, not the id they are asked for by: "Puff" here, "puff" in
        // Activate. The pointers stay owned by the pool's object.
        std::vector<SceneObject*> out;
        for (auto& child : Find("Effects/Pool").Children())
            if (child->name == name) out.push_back(child.get());
        return out;
    }
    // Looks at the clone's own active flag, which is how the pool marks an effect that is out:
    // idle clones are inactive.
    int ActiveClones(const std::string& name) {
        int n = 0;
        for (SceneObject* c : Clones(name)) n += c->ActiveSelf() ? 1 : 0;
        return n;
    }

    // Playing clones whose world position is the point.
    int PlayingAt(const std::string& name, Vec2 world) {
        int n = 0;
        // The conditional applies to the whole test, so a clone counts as 1 when it is both active
        // and within 0.01 of the point. The tolerance allows for the way through the scaled and
        // offset parent.
        for (SceneObject* c : Clones(name))
            n += c->ActiveSelf() && Vec2::Distance(c->rect.Position(), world) < 0.01f ? 1 : 0;
        return n;
    }

    Testing::HeadlessRun run;
    // Both are borrowed from the scene that the run holds, and are null until SetUp has found
    // them.
    YParticlePool* pool = nullptr;
    YParticlePlayer* player = nullptr;
};

}  // namespace

TEST_F(ParticlePoolTest, EffectsAreMadeUpFrontStoppedAndIdle) {
    for (const char* name : {"Puff", "Spark", "Smoke"}) {
        // Needed before the loop below, which would pass without checking anything if the pool had
        // made no clones.
        ASSERT_FALSE(Clones(name).empty()) << name;
        for (SceneObject* c : Clones(name)) {
            EXPECT_FALSE(c->ActiveSelf()) << name;
            EXPECT_FALSE(c->GetComponent<ParticleSystem>()->IsPlaying()) << name;
        }
    }
    // The counts are the initCount values from the scene, so these clones were made during set-up,
    // before anyone asked for an effect.
    EXPECT_EQ(Clones("Puff").size(), 2u);
    EXPECT_EQ(Clones("Smoke").size(), 1u);
}

TEST_F(ParticlePoolTest, AKindGrowsByItsInitCountOnlyWhenAllowed) {
    struct Case {
        const char* id;
        const char* clone;
        bool thirdGiven;
        std::size_t effectsAfter;
    };
    // Both kinds start with two effects. Puff may not grow, so a third request gets null and two
    // stay. Spark grows by its initCount, from 2 to 4, of which three are then playing and one is
    // spare.
    const Case cases[] = {
        {"puff", "Puff", false, 2},
        {"spark", "Spark", true, 4},
    };
    for (const Case& c : cases) {
        // No frame runs between the requests, so none of the effects can finish and come back. The
        // third request really meets an empty pool.
        YParticleObject* first = pool->Activate(c.id, {10, 10, 0});
        YParticleObject* second = pool->Activate(c.id, {20, 20, 0});
        ASSERT_NE(first, nullptr) << c.id;
        ASSERT_NE(second, nullptr) << c.id;
        EXPECT_NE(first, second) << c.id;
        YParticleObject* third = pool->Activate(c.id, {30, 30, 0});
        EXPECT_EQ(third != nullptr, c.thirdGiven) << c.id;
        if (third) {
            EXPECT_NE(third, first) << c.id;
            EXPECT_NE(third, second) << c.id;
            // An effect made by growing must carry the id of its kind just like the first ones.
            EXPECT_EQ(third->ObjId(), c.id);
        }
        EXPECT_EQ(Clones(c.clone).size(), c.effectsAfter) << c.id;
        EXPECT_EQ(ActiveClones(c.clone), c.thirdGiven ? 3 : 2) << c.id;
    }
}

TEST_F(ParticlePoolTest, AFinishedOneShotComesBackForTheNextActivate) {
    YParticleObject* early = pool->Activate("puff", {10, 10, 0});
    ASSERT_NE(early, nullptr);
    // The six frames set the two effects apart in age. After the further eleven the early one is
    // 17 frames old, past its 13 or so, while the late one is at 11. Changing the burst, duration
    // or lifetime in the scene means choosing these numbers again.
    run.Frames(6);
    YParticleObject* late = pool->Activate("puff", {20, 20, 0});
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(pool->Activate("puff", {30, 30, 0}), nullptr);  // both busy, may not grow

    run.Frames(11);  // the early one has run out, the late one still shows particles
    EXPECT_FALSE(early->IsPlaying());
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_EQ(ActiveClones("Puff"), 1);
    // The same object is expected, not just any effect: it is the only idle one, and this kind may
    // not grow. Its holder's old pointer now refers to an effect that plays for somebody else.
    EXPECT_EQ(pool->Activate("puff", {40, 40, 0}), early);
    EXPECT_TRUE(early->IsPlaying());
}

TEST_F(ParticlePoolTest, ActivatePlacesTheEffectInTheWorldAndKeepsItsOwnZ) {
    // The Z values differ on purpose: the effect must end at Z 0 each time, so the Z that is asked
    // for is dropped. The third request is also the one that makes this kind grow, so a newly made
    // clone is placed by the same rule.
    const Vec3 asked[] = {{300, 200, 0}, {-50, 400, -40}, {0, 0, 12.5f}};
    for (const Vec3& at : asked) {
        YParticleObject* effect = pool->Activate("spark", at);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Position(), (Vec3{at.x, at.y, 0})) << at.z;
        // Exactly one clone may be at the point. The effects started before are still out at their
        // own places and must not be moved.
        EXPECT_EQ(PlayingAt("Spark", at.xy()), 1) << at.x << "," << at.y;
    }
}

TEST_F(ParticlePoolTest, AReleasedLoopingEffectStopsAtOnceAndBecomesIdle) {
    YParticleObject* smoke = pool->Activate("smoke", {100, 100, 0});
    ASSERT_NE(smoke, nullptr);
    // Far beyond the 13 or so frames of a one-shot, so an effect that is still playing has to be a
    // looping one.
    run.Frames(120);  // loops never run out by themselves
    EXPECT_TRUE(smoke->IsPlaying());
    // The single smoke effect is out and the kind may not grow, so until its holder releases it
    // nobody else can have one.
    EXPECT_EQ(pool->Activate("smoke", {0, 0, 0}), nullptr);
    SceneObject& clone = *Clones("Smoke").front();
    // The child system is held on to through release and reuse. That works because the pool puts
    // the clone to sleep instead of destroying it.
    auto* embers = clone.Find("Embers")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(embers->IsPlaying());  // children play along
    EXPECT_GT(embers->AliveCount(), 0);

    smoke->Release();
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_FALSE(clone.ActiveSelf());
    // The parent and the child must both be stopped and empty. A stop that merely ended the
    // emission would leave living particles, which would be seen again when the clone is next
    // used.
    for (auto* ps : {clone.GetComponent<ParticleSystem>(), embers}) {
        EXPECT_FALSE(ps->IsPlaying());
        EXPECT_EQ(ps->AliveCount(), 0);
    }
    smoke->Release();  // a second release by its holder changes nothing
    EXPECT_FALSE(run.rt.log.Contains("assertion failed"));
    // Reuse gives back the same effect and starts its child again, so after two releases the
    // effect is still fully usable.
    EXPECT_EQ(pool->Activate("smoke", {0, 0, 0}), smoke);
    EXPECT_TRUE(embers->IsPlaying());
}

TEST_F(ParticlePoolTest, UnknownOrEmptyIdsHandOutNothing) {
    // Ids are compared exactly. "Puff" is the name of the template and not its id, and " puff"
    // differs by a space, so case and blanks count.
    for (const char* id : {"", "nope", "Puff", " puff"})
        EXPECT_EQ(pool->Activate(id, {0, 0, 0}), nullptr) << id;
}

TEST_F(ParticlePoolTest, ThePlayerTurnsScreenPointsIntoWorldPointsForThePool) {
    // The player has found the pool although the scene gives it no reference to one.
    EXPECT_EQ(player->ParticlePool.Get(), pool);
    // The Vec2 form takes a screen point. In this headless run the camera maps it to the same
    // numbers in the world, which is why the clone is looked for at {320, 240}.
    player->PlayParticle("puff", Vec2{320, 240});
    EXPECT_EQ(ActiveClones("Puff"), 1);
    EXPECT_EQ(PlayingAt("Puff", {320, 240}), 1);

    // An empty id is ignored in both forms of the call, and an unknown one gives no effect. The
    // total stays at the one puff started above.
    player->PlayParticle("", Vec2{10, 10});
    player->PlayParticle("", Vec3{10, 10, 0});
    player->PlayParticle("nope", Vec2{10, 10});
    EXPECT_EQ(ActiveClones("Puff") + ActiveClones("Spark") + ActiveClones("Smoke"), 1);
}

TEST_F(ParticlePoolTest, AFingerDraggedOverTheSurfaceLeavesSparksUnderIt) {
    using Kind = Engine::PointerInput::Kind;
    // The points differ by at least 40 along X, far more than the 0.01 that PlayingAt allows, so a
    // spark left by an earlier move cannot count for a later one.
    const Vec2 path[] = {{500, 300}, {540, 300}, {580, 320}, {620, 340}};
    run.rt.Inject({Kind::Down, 0, path[0]});
    run.Frames(1);
    EXPECT_EQ(ActiveClones("Spark"), 0);  // a press is not a move
    for (int i = 1; i < 4; ++i) {
        // Each move gets a frame of its own, so the effect is checked at the place where the
        // finger is at that moment. At least one is asked for, which leaves the player free to
        // play more along the way.
        run.rt.Inject({Kind::Move, 0, path[i]});
        run.Frames(1);
        EXPECT_GE(PlayingAt("Spark", path[i]), 1) << "move " << i;
    }
    // A spark lasts longer than these few frames, so those of the three moves are still out
    // together. The kind starts with two, so the third has to come from growth.
    EXPECT_GE(ActiveClones("Spark"), 3);
}

TEST(ParticlePoolData, BrokenEntriesAreLoggedAndHandOutNothing) {
    Testing::HeadlessRun run;
    // The first entry has an id but no template. The second has a valid template and may grow, but
    // growth adds initCount effects at a time, and with 0 that would add nothing. The player has
    // no surface to listen to.
    ASSERT_TRUE(run.Load("Broken", R"({
      "format": 1,
      "objects": [
        { "name": "Starter", "components": [{ "type": "SceneStarter",
            "m_sceneControllerObjs": ["@Pool", "@Player"] }] },
        { "name": "T", "active": false, "children": [
            { "name": "Fx", "components": [{ "type": "ParticleSystem" }] } ] },
        { "name": "Pool", "components": [{ "type": "YParticlePool", "templates": [
            { "id": "ghost", "initCount": 2 },
            { "template": "@T/Fx", "id": "never", "initCount": 0, "cloneWhenEmpty": true } ] }] },
        { "name": "Player", "components": [{ "type": "YParticlePlayer", "swipeParticleId": "ghost" }] }
      ]
    })"));
    run.Frames(1);
    EXPECT_TRUE(run.rt.log.Contains(
        "particle pool Pool: template 'ghost' has no particle system to clone"));
    EXPECT_TRUE(run.rt.log.Contains(
        "particle pool Pool: template 'never' may grow but has an initCount below 1"));
    EXPECT_TRUE(run.rt.log.Contains("Player (YParticlePlayer): no touchSurface to follow"));
    auto* pool = run.rt.scenes.Active().Find("Pool")->GetComponent<YParticlePool>();
    // Both ids are present in the data, yet they behave like unknown ones: a null result and no
    // clone under the pool.
    EXPECT_EQ(pool->Activate("ghost", {0, 0, 0}), nullptr);
    EXPECT_EQ(pool->Activate("never", {0, 0, 0}), nullptr);
    EXPECT_EQ(pool->Object().ChildCount(), 0u);
    run.Frames(2);  // nothing half-made is updated
}

// 100,000 clones of one kind took seconds and gigabytes before the first frame.
TEST(ParticlePoolData, AKindNeverHoldsMoreThanItsLimitOfEffects) {
    // Taken from the pool's own constant, so the numbers below follow when the limit is changed.
    // They assume a limit above 100, because the second kind starts with that many.
    const int limit = Yamble::TwoDee::TemplateConfig::kMaxEffects;
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Many", R"({
      "format": 1,
      "objects": [
        { "name": "Starter", "components": [{ "type": "SceneStarter",
            "m_sceneControllerObjs": ["@Pool"] }] },
        { "name": "T", "active": false, "children": [
            { "name": "Loop", "components": [{ "type": "ParticleSystem", "rate": 1 }] } ] },
        { "name": "Pool", "components": [{ "type": "YParticlePool", "templates": [
            { "template": "@T/Loop", "id": "huge", "initCount": 100000 },
            { "template": "@T/Loop", "id": "grows", "initCount": 100, "cloneWhenEmpty": true } ] }] }
      ]
    })"));
    run.Frames(1);
    auto* pool = run.rt.scenes.Active().Find("Pool")->GetComponent<YParticlePool>();
    // The kind that asks for 100000 is cut to the limit, and the other gets its full 100. The
    // limit therefore applies to each kind separately and not to the pool as a whole.
    EXPECT_EQ(pool->Object().ChildCount(), std::size_t(limit + 100));

    // Looping effects nobody releases: the kind grows by 100, then by what is left, then stops.
    run.rt.log.Clear();
    // No frame runs and the effects loop, so none comes back and each request takes a new one. The
    // first 100 are there already; growth has to supply the rest exactly up to the limit, even
    // when what is left is less than 100.
    for (int i = 0; i < limit; ++i) ASSERT_NE(pool->Activate("grows", {0, 0, 0}), nullptr) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool->Activate("grows", {0, 0, 0}), nullptr);
    // Both kinds are now full, which makes twice the limit. The three refused requests have added
    // no clones.
    EXPECT_EQ(pool->Object().ChildCount(), std::size_t(2 * limit));
    // Comparing the whole list shows that the three refusals give one message between them. An
    // effect asked for in every frame would otherwise fill the log.
    EXPECT_EQ(run.rt.log.Errors(),
              (std::vector<std::string>{"particle pool Pool: template 'grows' is at its limit of " +
                                        std::to_string(limit) + " effects"}));
}
