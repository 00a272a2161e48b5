/*
 * Builds small object trees by hand in the active scene of a headless run, then checks lookups by
 * type and path, rect placement under anchors, pivots and turned parents, and destruction. No
 * scene text is loaded, and each test has a run of its own. Destroying is only a request: the
 * tests ask for it, look at what is still there, let one frame pass with run.Frames(1) and look
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using Engine::Component;
using Engine::SceneObject;

namespace {
// The name tells which component a lookup returned. Its default lets a test add a Tag without
// arguments.
struct Tag : Component {
    explicit Tag(std::string n = "") : name(std::move(n)) {}
    std::string name;
};
struct SpecialTag : Tag {
    using Tag::Tag;
};

// Keeps the order of the input, so comparing the names also checks the order of the walk.
std::vector<std::string> Names(const std::vector<Tag*>& tags) {
    std::vector<std::string> out;
    for (auto* t : tags) out.push_back(t->name);
    return out;
}
}  // namespace

class SceneObjectTest : public testing::Test {
  protected:
    Testing::HeadlessRun run;
    // Bound when the fixture is built, so run must be declared first. It stays with the scene
    // active at that moment.
    Engine::Scene& scene = run.rt.scenes.Active();
};

TEST_F(SceneObjectTest, LookupsWalkDepthFirstInSiblingOrderOptionallyWithInactive) {
    SceneObject& root = scene.CreateRoot("Root");
    root.AddComponent<Tag>("root");
    SceneObject& a = root.CreateChild("A");
    a.AddComponent<Tag>("a");
    a.CreateChild("A1").AddComponent<SpecialTag>("a1");
    SceneObject& b = root.CreateChild("B");
    b.AddComponent<Tag>("b");
    // Switches off the whole branch for default lookups, while B1 keeps its own active flag.
    b.SetActive(false);
    b.CreateChild("B1").AddComponent<Tag>("b1");

    EXPECT_EQ(Names(root.GetComponentsInChildren<Tag>()),
              (std::vector<std::string>{"root", "a", "a1"}));
    EXPECT_EQ(Names(root.GetComponentsInChildren<Tag>(true)),
              (std::vector<std::string>{"root", "a", "a1", "b", "b1"}));
    EXPECT_EQ(root.GetComponentInChildren<SpecialTag>()->name,
              "a1");  // a base lookup finds derived
    // An inactive starting object is skipped like any other, even though the lookup begins at it.
    EXPECT_EQ(b.GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Tag>(true)->name, "b");
    EXPECT_FALSE(b.Find("B1")->ActiveInHierarchy());
    EXPECT_TRUE(b.Find("B1")->ActiveSelf());
    // The leading @ used by references in scene files is accepted and does not change the path.
    EXPECT_EQ(scene.Find("@Root/A/A1"), a.Find("A1"));
    EXPECT_EQ(a.Find("A1")->Path(), "Root/A/A1");
}

TEST_F(SceneObjectTest, AHashStepNamesAChildByItsIndex) {
    SceneObject& root = scene.CreateRoot("Root");
    SceneObject& first = root.CreateChild("Item");
    SceneObject& second = root.CreateChild("Item");
    SceneObject& odd = root.CreateChild("#x");
    // Indexes count all children from 0, whatever their names. Of two children named Item the name
    // finds the first. "#2" finds the child called "#x" by position, while "#x" is no number and
    // so matches by name. An index past the end, a missing one and a negative one find nothing.
    const std::pair<const char*, const SceneObject*> cases[] = {
        {"Item", &first}, {"#0", &first}, {"#1", &second}, {"#2", &odd},
        {"#x", &odd},     {"#3", nullptr}, {"#", nullptr},  {"#-1", nullptr},
    };
    for (const auto& [path, want] : cases) EXPECT_EQ(root.Find(path), want) << path;
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneObject& root = scene.CreateRoot("Root");
    SceneObject& child = root.CreateChild("Child");
    Engine::Ref<Tag> tag(&child.AddComponent<Tag>());
    child.Destroy();
    EXPECT_TRUE(tag);
    EXPECT_EQ(root.ChildCount(), 1u);
    run.Frames(1);
    EXPECT_FALSE(tag);
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST_F(SceneObjectTest, SetParentKeepsWorldPlacementWhenAsked) {
    SceneObject& left = scene.CreateRoot("Left");
    left.rect.anchorMin = left.rect.anchorMax = {0, 0};
    left.rect.anchoredPosition = {100, 100};
    left.rect.localEulerAngles.z = 90;
    left.rect.localScale = {2, 2, 1};
    SceneObject& right = scene.CreateRoot("Right");
    right.rect.anchorMin = right.rect.anchorMax = {0, 0};
    right.rect.anchoredPosition = {500, 300};
    SceneObject& item = right.CreateChild("Item");
    item.rect.anchoredPosition = {10, 20};
    const Engine::Vec2 before = item.rect.Position();

    // Left is turned by 90 degrees and scaled by 2, so keeping the world placement means new local
    // values: rotation -90 and scale 0.5 give world rotation 0 and scale 1.
    item.SetParent(&left, true);
    EXPECT_EQ(item.Parent(), &left);
    EXPECT_NEAR(item.rect.Position().x, before.x, 1e-3);
    EXPECT_NEAR(item.rect.Position().y, before.y, 1e-3);
    EXPECT_NEAR(item.rect.WorldRotation(), 0, 1e-4);
    EXPECT_NEAR(item.rect.LossyScale().x, 1, 1e-5);

    item.SetParent(&right, false);  // local values stay
    // Still the 1 / 2 worked out for the move under Left. Right has scale 1, so the item now
    // really is half as large.
    EXPECT_NEAR(item.rect.localScale.x, 0.5f, 1e-5);
    EXPECT_EQ(right.ChildCount(), 1u);
}

TEST_F(SceneObjectTest, RectsFollowAnchorsPivotAndNestedTransforms) {
    SceneObject& parent = scene.CreateRoot("Parent");
    parent.rect.anchorMin = parent.rect.anchorMax = {0, 0};
    parent.rect.anchoredPosition = {200, 100};
    parent.rect.sizeDelta = {400, 200};
    parent.rect.pivot = {0, 0};
    SceneObject& stretched = parent.CreateChild("Stretched");
    stretched.rect.anchorMin = {0, 0};
    stretched.rect.anchorMax = {1, 1};
    stretched.rect.sizeDelta = {-20, -40};
    // With anchors at opposite corners sizeDelta is added to the parent's size: 400 - 20 = 380 and
    // 200 - 40 = 160.
    EXPECT_EQ(stretched.rect.GetRect().Size(), (Engine::Vec2{380, 160}));
    // The parent's pivot is its corner at (200, 100), and the child's centre lies half of 400 x
    // 200 further on.
    EXPECT_EQ(stretched.rect.Position(), (Engine::Vec2{400, 200}));

    SceneObject& turned = parent.CreateChild("Turned");
    turned.rect.anchorMin = turned.rect.anchorMax = {0, 0};
    turned.rect.anchoredPosition = {100, 0};
    parent.rect.localEulerAngles.z = 90;  // the child swings around the parent's pivot
    // The child is 100 to the right of the pivot at (200, 100). A quarter turn makes that offset
    // (0, 100), which gives (200, 200).
    EXPECT_NEAR(turned.rect.Position().x, 200, 1e-3);
    EXPECT_NEAR(turned.rect.Position().y, 200, 1e-3);
}

namespace {
// Counts into an int owned by the test, because the component is already gone when the count is
// read. The int must outlive the component.
struct CountsDestroy : Component {
    explicit CountsDestroy(int* calls) : calls(calls) {}
    void OnDestroy() override { ++*calls; }
    int* calls;
};
}  // namespace

TEST_F(SceneObjectTest, ADestroyedComponentIsHiddenAtOnceAndRemovedAtTheEndOfTheFrame) {
    SceneObject& root = scene.CreateRoot("Root");
    int calls = 0;
    auto& doomed = root.AddComponent<CountsDestroy>(&calls);
    Engine::Ref<Component> ref(&doomed);
    root.DestroyComponent(doomed);
    root.DestroyComponent(doomed);  // twice is once

    EXPECT_EQ(root.GetComponent<CountsDestroy>(), nullptr);
    EXPECT_TRUE(root.GetComponentsInChildren<CountsDestroy>().empty());
    // Lookups no longer see the component, but OnDestroy waits for the end of the frame.
    EXPECT_EQ(calls, 0);
    run.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(root.Components().empty());
    EXPECT_FALSE(root.IsDestroyed());
}

TEST_F(SceneObjectTest, AComponentDestroyedWithItsObjectHearsOnDestroyOnce) {
    SceneObject& root = scene.CreateRoot("Root");
    int calls = 0;
    auto& doomed = root.AddComponent<CountsDestroy>(&calls);
    // Both requests fall in the same frame, so the component is due for removal on its own account
    // and through its object. That must still be one call.
    root.DestroyComponent(doomed);
    root.Destroy();
    run.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene.Roots().empty());
}
