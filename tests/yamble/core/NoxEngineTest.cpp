/*
 * Runs the engine without a display on scenes written as JSON and checks the life cycle of
 * systems, scene controllers and the engine object itself. The test components append to global
 * lists as they are called, and the tests compare those lists in order. Loading a scene
 * initialises and starts the systems; controllers start once frames run. Several tests load
 * further scenes to see what survives in the persistent scene and what goes with the old one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/core/SceneStarter.h"

using Yamble::Core::ISceneController;
using Yamble::Core::ISceneStarter;
using Yamble::Core::ISystem;
using Yamble::Core::NoxEngine;
using Yamble::Core::SceneStarter;

namespace {

// Global because the recording components are built from scene text, so a test has no chance to
// hand them a list. SetUp empties both before a test.
std::vector<std::string> g_calls;
std::vector<bool> g_initial;

struct Listener : Engine::Component, ISystem {
    void InitSystem() override {}
    // Subscribing here is early enough to hear the report of the very first scene load, which a
    // test can't do itself because the engine doesn't exist before that load.
    void StartSystem(NoxEngine& e) override {
        e.OnChangeScene.Add(
            *this, [](const NoxEngine::ChangeSceneEv& ev) { g_initial.push_back(ev.IsInitial); });
    }
    void UpdateSystem(float) override {}
};

// Logs its calls under an id that the scene text supplies through Describe, so several instances
// of one type can be told apart.
struct RecordingSystem : Engine::Component, ISystem {
    std::string id;
    void InitSystem() override { g_calls.push_back(id + ".Init"); }
    void StartSystem(NoxEngine&) override { g_calls.push_back(id + ".Start"); }
    void UpdateSystem(float) override { g_calls.push_back(id + ".Update"); }
    template <class F>
    static void Describe(F& f) {
        f.Field("id", &RecordingSystem::id);
    }
};
// Adds nothing but a distinct type, so lookups by base and by derived type can give different
// answers.
struct SpecialSystem : RecordingSystem {};

// Records that its object was woken.
struct WakeProbe : Engine::Component {
    void Awake() override { g_calls.push_back(Object().name + ".Awake"); }
};

// The first phase is InitSceneController; the second is a callback on the starter's event, which
// fires after the listed controllers have had their first phase. Updates are counted rather than
// logged, which keeps them out of the call order.
struct RecordingController : Engine::Component, ISceneController {
    std::string id;
    int inits = 0, updates = 0;
    void InitSceneController(ISceneStarter& starter) override {
        ++inits;
        g_calls.push_back(id + ".Init");
        // Passing *this names the owner of the subscription, so it is tied to this component's
        // life.
        starter.OnStartSceneController().Add(
            *this, [this](ISceneStarter&) { g_calls.push_back(id + ".Second"); });
    }
    void UpdateSceneController(float) override { ++updates; }
    template <class F>
    static void Describe(F& f) {
        f.Field("id", &RecordingController::id);
    }
};

// The engine with systems A, B (derived kind), C, and a scene with two controllers, the
// first listed twice, plus an object that carries no controller.
const char* kGameScene = R"({
  "format": 1,
  "objects": [
    { "name": "Engine", "components": [{ "type": "NoxEngine",
        "m_systemTemplates": ["@Templates/A", "@Templates/B", "@Templates/C"] }] },
    { "name": "Templates", "active": false, "children": [
        { "name": "A", "components": [{ "type": "TestSystem", "id": "A" }] },
        { "name": "B", "components": [{ "type": "TestSpecialSystem", "id": "B" }] },
        { "name": "C", "components": [{ "type": "TestSystem", "id": "C" }] } ] },
    { "name": "Starter", "components": [{ "type": "SceneStarter",
        "m_sceneControllerObjs": ["@Menu", "@Plain", "@Menu", "@Game"] }] },
    { "name": "Menu", "components": [{ "type": "TestController", "id": "menu" }] },
    { "name": "Plain" },
    { "name": "Game", "components": [{ "type": "TestController", "id": "game" }] }
  ]
})";

}  // namespace

class NoxEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        // The names must match the "type" strings in the scenes and be registered before a test
        // loads one.
        Engine::ComponentTypes::Register<RecordingSystem>("TestSystem");
        Engine::ComponentTypes::Register<SpecialSystem>("TestSpecialSystem");
        Engine::ComponentTypes::Register<RecordingController>("TestController");
        Engine::ComponentTypes::Register<Listener>("TestListener");
        Engine::ComponentTypes::Register<WakeProbe>("TestWakeProbe");
        g_calls.clear();
        g_initial.clear();
    }
    // The names of the root objects that stay across scene loads, in order; used to show that the
    // engine brought nothing else along.
    std::vector<std::string> PersistentRoots() {
        std::vector<std::string> names;
        for (auto& r : run.rt.scenes.Persistent().Roots()) names.push_back(r->name);
        return names;
    }
    Testing::HeadlessRun run;
};

namespace {

// A scene whose engine sits inside its canvas, between the canvas's other pieces.
const char* kNestedEngineScene = R"({
  "format": 1,
  "objects": [
    { "name": "Canvas", "components": [{ "type": "TestWakeProbe" }], "children": [
        { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@Templates/A"] }] },
        { "name": "Label", "components": [{ "type": "TestWakeProbe" }] },
        { "name": "Starter", "components": [{ "type": "SceneStarter" }] } ] },
    { "name": "Templates", "active": false, "children": [
        { "name": "A", "components": [{ "type": "TestSystem", "id": "A" }] } ] }
  ]
})";

}  // namespace

TEST_F(NoxEngineTest, SystemsAreAllInitialisedThenAllStartedThenUpdatedInTemplateOrder) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    NoxEngine* engine = NoxEngine::Instance();
    ASSERT_NE(engine, nullptr);
    // Load alone has brought the systems this far, with no frame run yet. The C.Init before
    // A.Start shows that a system may rely on the others being initialised when it starts.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Init", "B.Init", "C.Init", "A.Start", "B.Start",
                                                 "C.Start"}));
    g_calls.clear();
    run.Frames(1);
    std::vector<std::string> systemsOnly;
    for (auto& c : g_calls)
        if (c.size() == 8 && c.ends_with(".Update")) systemsOnly.push_back(c);
    EXPECT_EQ(systemsOnly, (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
}

TEST_F(NoxEngineTest, GetSystemFindsTheFirstMatchIncludingDerivedAndNullOtherwise) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    NoxEngine* engine = NoxEngine::Instance();
    // B's system matches this type too, being derived from it, but A comes first in template
    // order.
    EXPECT_EQ(engine->GetSystem<RecordingSystem>()->id, "A");
    EXPECT_EQ(engine->GetSystem<SpecialSystem>()->id, "B");
    EXPECT_EQ(engine->GetSystem<RecordingController>(), nullptr);
}

TEST_F(NoxEngineTest, ControllersStartOnceInTwoPhasesAndMissingOnesAreLogged) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    // Drops the systems' Init and Start entries from the load, leaving the controllers' own calls.
    g_calls.clear();
    run.Frames(3);
    std::vector<std::string> starts;
    for (auto& c : g_calls)
        if (!c.ends_with(".Update")) starts.push_back(c);
    // Menu is listed twice in the starter but appears once per phase, and both Inits come before
    // either Second.
    EXPECT_EQ(starts,
              (std::vector<std::string>{"menu.Init", "game.Init", "menu.Second", "game.Second"}));
    auto* menu = run.rt.scenes.Active().Find("Menu")->GetComponent<RecordingController>();
    EXPECT_EQ(menu->inits, 1);
    // Three frames give three updates, so a controller is already updated in the frame that starts
    // it.
    EXPECT_EQ(menu->updates, 3);
    // An object without a controller is logged by name and skipped; the game controller listed
    // after it still starts.
    EXPECT_TRUE(run.rt.log.Contains("scene controller objects Plain is not a scene controller"));
    auto* starter = run.rt.scenes.Active().Find("Starter")->GetComponent<SceneStarter>();
    EXPECT_EQ(starter->Engine(), NoxEngine::Instance());
    // Both controllers are of this type; menu comes first in the starter's list.
    EXPECT_EQ(starter->GetController<RecordingController>(false), menu);
}

TEST_F(NoxEngineTest, ASecondSceneWithItsOwnEngineKeepsTheFirstAndReportsIsInitialOnce) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    NoxEngine* first = NoxEngine::Instance();
    // The first report came before anyone in a scene could listen; listen for later ones.
    std::vector<bool> initial;
    first->OnChangeScene.Add(
        [&](const NoxEngine::ChangeSceneEv& e) { initial.push_back(e.IsInitial); });
    // Without this the Start entries of the first load would fail the check below.
    g_calls.clear();
    ASSERT_TRUE(run.Load("Game", kGameScene));
    run.Frames(1);
    EXPECT_EQ(NoxEngine::Instance(), first);
    EXPECT_EQ(run.rt.scenes.Persistent().FindComponents<NoxEngine>(true).size(), 1u);
    EXPECT_EQ(run.rt.scenes.Active().FindComponent<NoxEngine>(true), nullptr);
    for (auto& c : g_calls) EXPECT_FALSE(c.ends_with(".Start")) << c;  // no new systems
    // One entry, so the second load was reported once, and by the engine that was kept.
    EXPECT_EQ(initial, (std::vector<bool>{false}));
}

TEST_F(NoxEngineTest, TheFirstSceneLoadIsInitialAndEveryLaterOneIsNot) {
    ASSERT_TRUE(run.Load("Game", R"({"format": 1, "objects": [
        { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@T/L"] }] },
        { "name": "T", "active": false, "children": [{ "name": "L", "components": [{ "type": "TestListener" }] }] }
    ]})"));
    ASSERT_TRUE(run.Load("Next", R"({"format": 1, "objects": []})"));
    ASSERT_TRUE(run.Load("Other", R"({"format": 1, "objects": []})"));
    // The listener is a system of the first engine, so it goes on hearing reports after the scene
    // that held its template is unloaded.
    EXPECT_EQ(g_initial, (std::vector<bool>{true, false, false}));
}

TEST_F(NoxEngineTest, AnUnloadedScenePieceIsNeverCalledBackBySystems) {
    // A scene piece subscribes to the engine's event; after its scene is gone the event
    // fires again. Under AddressSanitizer a dangling callback would be caught here.
    ASSERT_TRUE(run.Load("Game", kGameScene));
    struct Piece : Engine::Component {
        // Points at a counter in the test, which can still be read after the piece is gone.
        int* hits = nullptr;
    };
    int hits = 0;
    auto& piece = run.rt.scenes.Active().CreateRoot("Piece").AddComponent<Piece>();
    piece.hits = &hits;
    // The piece is passed as the subscription's owner. That is what ends the callback with it; the
    // lambda's own reference to the piece would not keep it alive.
    NoxEngine::Instance()->OnChangeScene.Add(
        piece, [&piece](const NoxEngine::ChangeSceneEv&) { ++*piece.hits; });
    ASSERT_TRUE(run.Load("Next", R"({"format": 1, "objects": []})"));
    EXPECT_EQ(hits, 0);  // unloaded before the report
    ASSERT_TRUE(run.Load("Other", R"({"format": 1, "objects": []})"));
    EXPECT_EQ(hits, 0);
}

TEST_F(NoxEngineTest, ANestedEngineTakesOnlyItsOwnObjectIntoLaterScenes) {
    ASSERT_TRUE(run.Load("Game", kNestedEngineScene));
    // The engine leaves the canvas while the canvas's children are being woken, and the sibling
    // after it must not be skipped because of that.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "Label.Awake"), g_calls.end())
        << "the piece after the engine was not woken";
    NoxEngine* engine = NoxEngine::Instance();
    ASSERT_NE(engine, nullptr);
    // Just the engine's object became persistent, not the Canvas it sat in.
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"Engine"}));

    ASSERT_TRUE(run.Load("Next", R"({"format": 1, "objects": []})"));
    run.Frames(1);
    EXPECT_EQ(NoxEngine::Instance(), engine);
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"Engine"}));
    // The starter was under the same canvas, so finding it here would mean the canvas had been
    // carried into the next scene.
    EXPECT_EQ(run.rt.scenes.FindComponent<SceneStarter>(true), nullptr);
    // The system still answers although the Templates object went with the first scene.
    EXPECT_EQ(engine->GetSystem<RecordingSystem>()->id, "A");
}

TEST_F(NoxEngineTest, ADuplicateEngineRemovesOnlyItsOwnObject) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    NoxEngine* first = NoxEngine::Instance();
    ASSERT_TRUE(run.Load("Nested", kNestedEngineScene));
    // Destroyed objects go at the end of a frame, so the checks wait for one.
    run.Frames(1);
    EXPECT_EQ(NoxEngine::Instance(), first);
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"Engine"}));
    Engine::Scene& nested = run.rt.scenes.Active();
    // The second engine's object is gone, while its siblings under the canvas stay.
    EXPECT_EQ(nested.Find("Canvas/Engine"), nullptr);
    EXPECT_NE(nested.Find("Canvas/Label"), nullptr);
    EXPECT_NE(nested.Find("Canvas/Starter"), nullptr);

    ASSERT_TRUE(run.Load("Next", R"({"format": 1, "objects": []})"));
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"Engine"}));
    EXPECT_EQ(run.rt.scenes.FindComponent<SceneStarter>(true), nullptr);
}

TEST_F(NoxEngineTest, ControllersWhoseObjectDiedAreNoLongerFound) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    // The controllers start in a frame, so one has to run before they can be looked up.
    run.Frames(1);
    Engine::Scene& scene = run.rt.scenes.Active();
    auto* starter = scene.Find("Starter")->GetComponent<SceneStarter>();
    auto* game = scene.Find("Game")->GetComponent<RecordingController>();
    scene.Find("Menu")->Destroy();
    run.Frames(1);  // the menu's object goes at the end of the frame
    // Menu was first in the list; with its object gone the lookup moves on to the next live match.
    EXPECT_EQ(starter->GetController<RecordingController>(false), game);
    scene.Find("Game")->Destroy();
    run.Frames(1);
    // With both objects gone the result is null, not a pointer to a dead controller.
    EXPECT_EQ(starter->GetController<RecordingController>(false), nullptr);
}

TEST_F(NoxEngineTest, AMissedLookupAssertsInDebugBuildsOnlyWhenAsked) {
    ASSERT_TRUE(run.Load("Game", kGameScene));
    run.Frames(1);
    NoxEngine* engine = NoxEngine::Instance();
    auto* starter = run.rt.scenes.Active().Find("Starter")->GetComponent<SceneStarter>();
#ifdef NDEBUG
    const bool debug = false;
#else
    const bool debug = true;
#endif
    struct Case {
        const char* lookup;
        bool assertIfNull;
    };
    for (const Case& c : {Case{"system", false}, Case{"system", true}, Case{"controller", false},
                          Case{"controller", true}}) {
        SCOPED_TRACE(std::string(c.lookup) + (c.assertIfNull ? " asserting" : " quiet"));
        // Cleared per case, or the message of an earlier asserting case would be found again.
        run.rt.log.Clear();
        // Each lookup asks for a type of the other kind, a controller among the systems and a
        // system among the controllers, so it has to miss. The result is null with or without the
        // assert.
        const bool found = std::string(c.lookup) == "system"
                               ? engine->GetSystem<RecordingController>(c.assertIfNull) != nullptr
                               : starter->GetController<SpecialSystem>(c.assertIfNull) != nullptr;
        EXPECT_FALSE(found);
        const std::string message = std::string(c.lookup) + " not found";
        EXPECT_EQ(run.rt.log.Contains(message), debug && c.assertIfNull);
    }
}
