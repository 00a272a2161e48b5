/*
 * Tests the helpers for walking, cloning, creating and destroying scene objects and their
 * components. The fixture builds a small tree with one inactive branch and puts a Probe on every
 * object, so results can be read as lists of object names. Probe also carries a cloneable value
 * and can report its own destruction. Objects belong to the scene, so tests hold plain references
 * and pointers, and destruction waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "yamble/extensions/ComponentExt.h"
#include "yamble/extensions/SceneObjectExt.h"

using Engine::SceneObject;
using Yamble::Core::ComponentExt;
using Yamble::Core::SceneObjectExt;

namespace {

// Its two fields behave differently in a clone: value is listed in Describe and copied, while
// destroyed is not listed and stays null, so a clone does not report into the original's list.
struct Probe : Engine::Component {
    int value = 0;
    std::vector<std::string>* destroyed = nullptr;  // runtime state: not cloned
    void OnDestroy() override {
        if (destroyed) destroyed->push_back(Object().name);
    }
    template <class F>
    static void Describe(F& f) {
        f.Field("value", &Probe::value);
    }
};

// A second, empty type, used to tell a missing component from a present one and to compare
// components of different types.
struct Other : Engine::Component {};

std::vector<std::string> Names(const std::vector<Probe*>& probes) {
    std::vector<std::string> out;
    for (Probe* p : probes) out.push_back(p->Object().name);
    return out;
}

}  // namespace

// Root { A { A1 }, B (inactive) { B1 } }, each with a probe.
class SceneObjectExtTest : public testing::Test {
  protected:
    // Runs anew for each test. Probe is registered under a name here before any is added, and b is
    // switched off only after the whole tree has its probes.
    SceneObjectExtTest() {
        Engine::ComponentTypes::Register<Probe>("ExtTestProbe");
        for (SceneObject* o : {&root, &a, &a1, &b, &b1}) o->AddComponent<Probe>();
        b.SetActive(false);
    }

    // The order of these members is the order of construction: each object is created from the one
    // declared above it in the tree, and all of them live inside run.
    Testing::HeadlessRun run;
    Engine::Scene& scene = run.rt.scenes.Active();
    SceneObject& root = scene.CreateRoot("Root");
    SceneObject& a = root.CreateChild("A");
    SceneObject& a1 = a.CreateChild("A1");
    SceneObject& b = root.CreateChild("B");
    SceneObject& b1 = b.CreateChild("B1");
};

TEST_F(SceneObjectExtTest, SameNeedsTwoPresentObjects) {
    Probe* onA = a.GetComponent<Probe>();
    Other& alsoOnA = a.AddComponent<Other>();
    EXPECT_TRUE(SceneObjectExt::Same(&a, &a));
    EXPECT_FALSE(SceneObjectExt::Same(&a, &b));
    EXPECT_FALSE(SceneObjectExt::Same(&a, nullptr));
    // Two nulls are not the same object, unlike in a plain pointer comparison.
    EXPECT_FALSE(SceneObjectExt::Same(nullptr, nullptr));
    // Components count as the same when they sit on the same object, even if their types differ.
    EXPECT_TRUE(ComponentExt::Same(onA, &alsoOnA));
    EXPECT_FALSE(ComponentExt::Same(onA, b.GetComponent<Probe>()));
    EXPECT_FALSE(ComponentExt::Same(nullptr, onA));
    EXPECT_TRUE(SceneObjectExt::HasComponent<Other>(a));
    EXPECT_FALSE(SceneObjectExt::HasComponent<Other>(b));
}

TEST_F(SceneObjectExtTest, ExecOnActiveLooksAtTheWholeHierarchy) {
    int calls = 0;
    SceneObjectExt::ExecOnActive(a1, [&] { ++calls; });
    SceneObjectExt::ExecOnActive(b1, [&] { ++calls; });  // active itself, under an inactive parent
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneObjectExtTest, IterationDescendsOnlyWhereTheVisitorSaysSo) {
    std::vector<std::string> visited;
    // Returning false for A keeps A1 from being visited but does not end the walk: its sibling B
    // still follows. B1 appears too, so inactive objects are not skipped.
    auto skipA = [&](SceneObject& o) {
        visited.push_back(o.name);
        return o.name != "A";
    };
    SceneObjectExt::IterateChildren(root, skipA);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "B1"}));

    visited.clear();
    SceneObjectExt::IterateSelfAndChildren(root, [&](SceneObject& o) {
        visited.push_back(o.name);
        return &o != &root;  // the root's own answer is ignored
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"Root", "A", "A1", "B", "B1"}));

    visited.clear();
    // Walks upwards and starts at the parent, so A1 itself is not reported. Here the answer
    // decides whether to go on at all: true leads up to Root, false stops after A.
    ComponentExt::IterateParent(a1, [&](SceneObject& o) {
        visited.push_back(o.name);
        return true;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "Root"}));
    visited.clear();
    ComponentExt::IterateParent(a1, [&](SceneObject& o) {
        visited.push_back(o.name);
        return false;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A"}));
}

TEST_F(SceneObjectExtTest, DestroyChildrenGoesFromTheLastAtTheEndOfTheFrame) {
    std::vector<std::string> destroyed;
    // Each new probe is pointed at the shared list, and OnDestroy then records the order of
    // destruction by name.
    for (const char* name : {"X", "Y", "Z"})
        b1.CreateChild(name).AddComponent<Probe>().destroyed = &destroyed;
    SceneObjectExt::DestroyChildren(b1);
    // Destruction is only scheduled at this point, so code in the same frame still sees the three
    // children.
    EXPECT_EQ(b1.ChildCount(), 3u);
    run.Frames(1);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Z", "Y", "X"}));
    EXPECT_EQ(b1.ChildCount(), 0u);
}

TEST_F(SceneObjectExtTest, ClonesLandUnderTheParentWithTheTemplatesLocalPlacement) {
    a.GetComponent<Probe>()->value = 7;
    a.rect.anchoredPosition = {12, 34};
    // Puts the target parent far away, so a clone that kept its world position would not show the
    // local 12, 34.
    b.rect.anchoredPosition = {500, 500};

    Probe* named = SceneObjectExt::Clone<Probe>(a, &b, "Copy");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->value, 7);
    EXPECT_EQ(named->Object().name, "Copy");
    EXPECT_EQ(named->Object().Parent(), &b);
    EXPECT_EQ(named->Object().rect.anchoredPosition, (Engine::Vec2{12, 34}));  // world not kept
    // The whole subtree is copied, so the clone of A has its own A1.
    EXPECT_EQ(named->Object().ChildCount(), 1u);

    // Cloning through a component copies its whole object. With no name the original's A is kept,
    // and a null parent makes the clone a root.
    Probe* unnamed = ComponentExt::Clone<Probe>(*a.GetComponent<Probe>(), nullptr);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->Object().name, "A");
    EXPECT_EQ(unnamed->Object().Parent(), nullptr);
    EXPECT_EQ(SceneObjectExt::Clone<Other>(a, &b), nullptr);  // the clone has no such part
}

TEST_F(SceneObjectExtTest, CreatesEmptyObjectsAndComponents) {
    SceneObject& child = SceneObjectExt::CreateSceneObject("Fresh", &a);
    EXPECT_EQ(child.Parent(), &a);
    // New objects go to the end of their parent's list, or to the end of the scene's roots when
    // there is no parent.
    EXPECT_EQ(a.Children().back().get(), &child);
    EXPECT_TRUE(child.Components().empty());

    SceneObject& top = SceneObjectExt::CreateSceneObject("Top", nullptr);
    EXPECT_EQ(scene.Roots().back().get(), &top);

    Probe& probe = ComponentExt::CreateComponent<Probe>(&b, "Made");
    EXPECT_EQ(probe.Object().name, "Made");
    EXPECT_EQ(probe.Object().Parent(), &b);
}

TEST_F(SceneObjectExtTest, CloneToParentAppendsEachCloneBesideTheFirst) {
    // The first entry serves as the template, and its parent A receives the clones.
    std::vector<Probe*> list = {a1.GetComponent<Probe>()};
    std::vector<Probe*> seen;
    ComponentExt::CloneToParent(list, 2, [&](Probe& p) { seen.push_back(&p); });
    ASSERT_EQ(list.size(), 3u);
    // The callback sees only the new clones, in the order they were added to the list; the
    // template at index 0 is not passed to it.
    EXPECT_EQ((std::vector<Probe*>{list[1], list[2]}), seen);
    for (Probe* p : seen) EXPECT_EQ(p->Object().Parent(), &a);
    // One original A1 plus two clones.
    EXPECT_EQ(a.ChildCount(), 3u);

    std::vector<Probe*> empty;
    // Without a first entry there is nothing to clone, so the callback must not run.
    ComponentExt::CloneToParent(empty, 2, [&](Probe&) { FAIL(); });
}

TEST_F(SceneObjectExtTest, DescendantLookupsLeaveOutTheObjectItself) {
    Probe& self = *root.GetComponent<Probe>();
    // By default the inactive branch is left out, which drops both B and B1, although B1 itself is
    // switched on. Passing true brings them back.
    EXPECT_EQ(Names(ComponentExt::GetComponentsWithoutSelf<Probe>(self)),
              (std::vector<std::string>{"A", "A1"}));
    EXPECT_EQ(Names(ComponentExt::GetComponentsWithoutSelf<Probe>(self, true)),
              (std::vector<std::string>{"A", "A1", "B", "B1"}));

    // The null entry shows that results are appended: it stays at index 0 and the finds follow at
    // 1 and 2. Unlike the lookup above, this one includes the starting object A.
    std::vector<Probe*> list = {nullptr};
    std::vector<std::string> each;
    ComponentExt::AddComponentsInChildren(list, a,
                                          [&](Probe& p) { each.push_back(p.Object().name); });
    EXPECT_EQ(each, (std::vector<std::string>{"A", "A1"}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2], a1.GetComponent<Probe>());
}

TEST_F(SceneObjectExtTest, SetVisibleSwitchesTheObjectAndReturnsTheComponent) {
    Probe& probe = *a.GetComponent<Probe>();
    // Compares addresses to show that the very same component comes back, which lets calls be
    // chained.
    EXPECT_EQ(&ComponentExt::SetVisible(probe, false), &probe);
    EXPECT_FALSE(a.ActiveSelf());
    ComponentExt::SetVisible(probe, true);
    EXPECT_TRUE(a.ActiveSelf());
}
