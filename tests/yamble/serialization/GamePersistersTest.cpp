/*
 * Records the calls a persister system makes and compares them with the expected order. Test
 * persisters placed in a small object tree append the call's name and their tag to one shared
 * list. InitSystem has to come first, as it finds the persisters that saving, resetting and lookup
 * by type then work on. The list outlives each test, so a test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "yamble/serialization/GamePersisters.h"

using namespace Yamble::Serialization;

namespace {

std::vector<std::string> g_calls;

class NamedPersister : public Engine::Component, public IPersister {
  public:
    std::string tag = "?";
    GamePersisters* started = nullptr;
    void Save(IDataSerializer&) override { g_calls.push_back("save " + tag); }
    void Reset(IDataSerializer&) override { g_calls.push_back("reset " + tag); }
    void Init(IDataSerializer&) override { g_calls.push_back("init " + tag); }
    void StartPersister(GamePersisters& persisters) override {
        started = &persisters;
        g_calls.push_back("start " + tag);
    }
};

// A type of its own, so that a lookup can ask for something narrower than the base.
class ScorePersister : public NamedPersister {};

NamedPersister& Put(Engine::SceneObject& obj, const std::string& tag) {
    auto& p = obj.AddComponent<NamedPersister>();
    p.tag = tag;
    return p;
}

}  // namespace

TEST(GamePersisters, InitialisesEveryPersisterBelowItBeforeStartingAnyInHierarchyOrder) {
    g_calls.clear();
    Engine::SceneObject root("Persisters");
    auto& system = root.AddComponent<GamePersisters>();
    Engine::SceneObject& a = root.CreateChild("A");
    Put(a, "a");
    Engine::SceneObject& hidden = a.CreateChild("Hidden");
    // Persisters on inactive objects are expected to take part like the others.
    hidden.SetActive(false);
    Put(hidden, "hidden");
    auto& score = root.CreateChild("B").AddComponent<ScorePersister>();
    score.tag = "b";

    system.InitSystem();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init a", "init hidden", "init b", "start a",
                                                 "start hidden", "start b"}));
    EXPECT_EQ(score.started, &system);
    EXPECT_EQ(system.GetPersister<ScorePersister>(), &score);
    // Several persisters match the base type, the score one included, and the first in hierarchy
    // order is returned.
    EXPECT_EQ(system.GetPersister<NamedPersister>()->tag, "a");

    g_calls.clear();
    system.SaveAll();
    system.ResetPersisters();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save a", "save hidden", "save b", "reset a",
                                                 "reset hidden", "reset b"}));
}

TEST(GamePersisters, WithoutPersistersNothingIsFound) {
    Engine::SceneObject root("Persisters");
    auto& system = root.AddComponent<GamePersisters>();
    system.InitSystem();
    EXPECT_EQ(system.GetPersister<NamedPersister>(), nullptr);
    system.SaveAll();
}

TEST(GamePersisters, APersisterDestroyedDuringTheRunIsNoLongerCalled) {
    Testing::HeadlessRun run;
    g_calls.clear();
    Engine::SceneObject& root = run.rt.scenes.Active().CreateRoot("Persisters");
    auto& system = root.AddComponent<GamePersisters>();
    // B is created before A, so once it is gone the lookup has to move on to a persister that was
    // not first.
    Engine::SceneObject& b = root.CreateChild("B");
    Put(b, "b");
    Put(root.CreateChild("A"), "a");
    system.InitSystem();

    b.Destroy();
    // Gives the run a frame to carry out the removal before the system is used again.
    run.Frames(1);
    // Drops the init and start entries, so the list below holds only calls made after the removal.
    g_calls.clear();
    system.SaveAll();
    system.ResetPersisters();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save a", "reset a"}));
    EXPECT_EQ(system.GetPersister<NamedPersister>()->tag, "a");
}
