/*
 * Covers helpers that work within a running engine: random draws that depend on the run's seed,
 * and a list that clones a template object under a root. The draws are compared between separate
 * runtimes. The list tests add or activate items, then check the callbacks, the root's children
 * and the log.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "yamble/generics/RangeData.h"
#include "yamble/generics/SceneObjectList.h"
#include "yamble/generics/YRandomizer.h"

using namespace Yamble::Generic;

namespace {

struct ListItem : Engine::Component {
    int number = 0;
    template <class F>
    static void Describe(F& f) {
        f.Field("number", &ListItem::number);
    }
};

void RegisterListItem() {
    // The static's initialiser runs once per process, although the fixture calls this for each
    // test.
    static const bool once = [] {
        Engine::ComponentTypes::Register<ListItem>("TestListItem");
        return true;
    }();
    (void)once;
}

// Each call builds its own Runtime, so equal seeds start from the same random state whatever was
// drawn before.
std::vector<int> Draws(std::uint64_t seed) {
    Engine::Settings s = Testing::HeadlessSettings(Testing::HeadlessRun::FreshDataDir());
    s.seed = seed;
    Engine::Runtime rt(s);
    YRandomizer<int> pick({10, 20, 30});
    RangeData range(1, 2);
    std::vector<int> out;
    for (int i = 0; i < 50; ++i) out.push_back(pick.Next());
    // Scaled to an integer so it fits the list: a draw of 1.25 becomes 1250000. It comes last,
    // which is why the item check leaves out the final element.
    out.push_back(int(range.GetRand() * 1e6f));
    return out;
}

}  // namespace

TEST(RunRandomness, DrawsRepeatForTheSameSeedAndCoverEveryItem) {
    const std::vector<int> a = Draws(5);
    EXPECT_EQ(a, Draws(5));
    EXPECT_NE(a, Draws(6));
    EXPECT_EQ(std::set<int>(a.begin(), a.end() - 1), (std::set<int>{10, 20, 30}));
    // With no items to pick from, Next gives int's default value, 0.
    EXPECT_EQ(YRandomizer<int>({}).Next(), 0);
}

struct SceneObjectListFixture : testing::Test {
    SceneObjectListFixture() {
        RegisterListItem();
        templ.AddComponent<ListItem>().number = 7;
        templ.SetActive(false);
        config.root.Reset(&root);
        config.objectTemplate.Reset(&templ);
    }
    // Declared first, so the runtime exists before the scene objects and is destroyed after them.
    Testing::HeadlessRun run;
    Engine::SceneObject root{"Row"};
    Engine::SceneObject templ{"Cell"};
    SceneObjectListConfig config;
};

TEST_F(SceneObjectListFixture, ActivateAddsWhatIsMissingAndDeactivatesTheRest) {
    SceneObjectList<ListItem> list(config.Clone());
    std::vector<int> inits;
    // Adding 10 times the number shows that clones carry the template's field: 7 gives 70 and 71.
    list.AddRange(2, [&](ListItem& t, int idx) { inits.push_back(idx + 10 * t.number); });
    EXPECT_EQ(inits, (std::vector<int>{70, 71}));
    ASSERT_EQ(root.ChildCount(), 2u);

    std::vector<std::string> calls;
    auto record = [&](ListItem&, int idx, bool isNew) {
        calls.push_back(std::to_string(idx) + (isNew ? " new" : " old"));
    };
    list.Activate(3, record);
    EXPECT_EQ(calls, (std::vector<std::string>{"0 old", "1 old", "2 new"}));
    ASSERT_EQ(root.ChildCount(), 3u);
    for (const auto& c : root.Children()) EXPECT_TRUE(c->ActiveSelf());

    calls.clear();
    list.Activate(1, record);
    EXPECT_EQ(calls, std::vector<std::string>{"0 old"});
    // Surplus items are switched off but kept, ready for a later Activate to reuse.
    EXPECT_EQ(list.Items.size(), 3u);
    EXPECT_TRUE(root.Child(0)->ActiveSelf());
    EXPECT_FALSE(root.Child(1)->ActiveSelf());
    EXPECT_FALSE(root.Child(2)->ActiveSelf());
}

TEST_F(SceneObjectListFixture, AMissingTemplateAddsNothingAndIsLogged) {
    SceneObjectListConfig broken = config;
    broken.objectTemplate.Reset();
    SceneObjectList<ListItem> list(broken);
    EXPECT_EQ(list.Add(), nullptr);
    // A null callback is accepted, and the missing template again leaves the list empty.
    list.Activate(2, nullptr);
    EXPECT_TRUE(list.Items.empty());
    EXPECT_TRUE(run.rt.log.Contains("no template"));
}
