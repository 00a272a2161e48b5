// The ad system over a provider and slots of the test's own: pools by type, priority,
// the disabled switch, and game code that never waits for an ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "quendle/ads/QDAdsSystem.h"
#include "yamble/ads/YAdSystem.h"
#include "yamble/core/NoxEngine.h"

using Yamble::Ads::AdPool;
using Yamble::Ads::AdType;
using Yamble::Ads::IAd;
using Yamble::Ads::IAdsProvider;
using Yamble::Ads::YAdSystem;
using Yamble::Core::NoxEngine;
using Names = std::vector<std::string>;

namespace {

// Shared by all slots of a test, so it records the order of events across them. Being global it
// outlives the fixture, and SetUp clears it.
Names g_events;

// A slot that loads when told to (or at once) and records what happens to it.
struct TestAdSlot : Engine::Component, IAd {
    std::string id;
    int priority = 0;
    // Kept as a plain int so that the scene can give it as a number; Type() casts it back without
    // a range check.
    int adType = 0;
    bool loadOnInit = true;
    Yamble::Core::YObservable<bool> loaded{false};

    int Priority() const override { return priority; }
    Yamble::Core::YObservable<bool>& IsLoaded() override { return loaded; }
    AdType Type() const override { return AdType(adType); }
    bool ShowAd(std::function<void()> onDone) override {
        g_events.push_back("show " + id);
        // The slot turns empty before onDone runs, so a callback that asks for another ad does not
        // get this one again.
        loaded.Next(false);
        // Tests pass nullptr when they do not care about completion, which makes an empty
        // function.
        if (onDone) onDone();
        return true;
    }
    void InitAd(IAdsProvider&) override {
        g_events.push_back("init " + id);
        // With loadOnInit off, the slot stays out of its pool until a test raises `loaded` by
        // hand.
        if (loadOnInit) loaded.Next(true);
    }
    void OnDisabled() override { g_events.push_back("disabled " + id); }

    template <class F>
    static void Describe(F& f) {
        // The names here are the keys that Slot() writes; the two have to change together.
        f.Field("id", &TestAdSlot::id);
        f.Field("priority", &TestAdSlot::priority);
        f.Field("adType", &TestAdSlot::adType);
        f.Field("loadOnInit", &TestAdSlot::loadOnInit);
    }
};

struct TestAdsProvider : Yamble::Ads::YAdsProviderBase {
    std::string name = "test";
    std::string Id() const override { return name; }
    void InitAdsProvider(YAdSystem& adSystem) override {
        // The base runs first, so the provider is set up before any slot starts. Starting the
        // slots is left to this class, which is why a disabled provider can still be started later
        // by calling InitAds.
        YAdsProviderBase::InitAdsProvider(adSystem);
        if (!isDisabled) InitAds();
    }
    template <class F>
    static void Describe(F& f) {
        // Brings in the base's fields, so a scene can set isDisabled on this provider.
        YAdsProviderBase::Describe(f);
        f.Field("name", &TestAdsProvider::name);
    }
};
// A type of its own, so that GetProvider can be asked for either provider. It is also a
// TestAdsProvider by inheritance, so asking for the base type could match both.
struct OtherAdsProvider : TestAdsProvider {};

std::string Slot(const std::string& id, int priority, AdType type, bool loadOnInit = true) {
    // The id serves twice, as the object's name and as the slot's field. The ad type is written as
    // the enum's number, which TestAdSlot casts back.
    return R"({ "name": ")" + id + R"(", "components": [{ "type": "TestAdSlot", "id": ")" + id +
           R"(", "priority": )" + std::to_string(priority) + R"(, "adType": )" +
           std::to_string(int(type)) + R"(, "loadOnInit": )" + (loadOnInit ? "true" : "false") +
           "}] }";
}

// The engine with the game's ad system; `providers` are objects below it.
std::string EngineScene(const std::string& providers) {
    // `providers` may hold several objects separated by commas, as it is pasted into a JSON array.
    return R"({"format": 1, "objects": [
      { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@Templates/Ads"] }] },
      { "name": "Templates", "active": false, "children": [
        { "name": "Ads", "components": [{ "type": "QDAdsSystem" }], "children": [ )" +
           providers + R"( ] } ] } ]})";
}

class AdSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::ComponentTypes::Register<TestAdSlot>("TestAdSlot");
        Engine::ComponentTypes::Register<TestAdsProvider>("TestAdsProvider");
        Engine::ComponentTypes::Register<OtherAdsProvider>("OtherAdsProvider");
        g_events.clear();
    }
    YAdSystem* Start(const std::string& providers) {
        // Null stands for a scene that did not load, an engine that is missing or a system that
        // was not found, so each test asserts on the result before using it.
        if (!run.Load("Boot", EngineScene(providers))) return nullptr;
        run.Frames(1);
        NoxEngine* engine = NoxEngine::Instance();
        return engine ? engine->GetSystem<YAdSystem>() : nullptr;
    }
    TestAdSlot* SlotNamed(const std::string& id) {
        // `true` takes in inactive objects. The search starts at the engine, so with EngineScene
        // it meets the live slots and not the templates, which sit below another root.
        for (auto* s : NoxEngine::Instance()->Object().GetComponentsInChildren<TestAdSlot>(true))
            if (s->id == id) return s;
        return nullptr;
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own engine and data
    // folder.
    Testing::HeadlessRun run;
};

std::string Provider(const std::string& type, const std::string& slots,
                     const std::string& extra = "") {
    // `extra` follows the type inside the component and so begins with a comma. A "name" given
    // there sets the provider's field, which Id() returns; the object itself is still called P.
    return R"({ "name": "P", "components": [{ "type": ")" + type + R"(" )" + extra +
           R"( }], "children": [ )" + slots + " ] }";
}

TEST_F(AdSystemTest, ShowsTheLoadedSlotOfBestPriorityOfTheAskedType) {
    // i2 stands before i1 in the scene, so showing i1 first can only come from its lower priority
    // number and not from the order of the slots.
    YAdSystem* ads = Start(Provider("TestAdsProvider", Slot("i2", 2, AdType::Interstitial) + "," +
                                                           Slot("i1", 1, AdType::Interstitial) +
                                                           "," + Slot("r0", 0, AdType::Rewarded)));
    ASSERT_TRUE(ads);
    EXPECT_TRUE(NoxEngine::Instance()->GetSystem<Quendle::Ads::QDAdsSystem>());
    bool done = false;
    EXPECT_TRUE(ads->Show(AdType::Interstitial, [&] { done = true; }));
    EXPECT_TRUE(done);
    // i1 showed and is empty now; the next ask takes i2.
    EXPECT_TRUE(ads->Show(AdType::Interstitial, nullptr));
    EXPECT_FALSE(ads->Show(AdType::Interstitial, nullptr));
    // Slots start in scene order (i2, i1, r0) but show in order of priority (i1, i2). The third
    // ask left no event, as both slots were empty by then.
    EXPECT_EQ(g_events, (Names{"init i2", "init i1", "init r0", "show i1", "show i2"}));
    EXPECT_TRUE(ads->IsAvailable(AdType::Rewarded));
    EXPECT_FALSE(ads->IsAvailable(AdType::Banner));
    EXPECT_FALSE(ads->Show(AdType::OpenAd, nullptr));  // no pool for it
}

TEST_F(AdSystemTest, NothingLoadedAnswersFalseAndCallsNothing) {
    YAdSystem* ads =
        Start(Provider("TestAdsProvider", Slot("late", 0, AdType::Interstitial, false)));
    ASSERT_TRUE(ads);
    bool called = false;
    EXPECT_FALSE(ads->Show(AdType::Interstitial, [&] { called = true; }));
    EXPECT_FALSE(called);
    // A slot joins its pool on its first load.
    SlotNamed("late")->loaded.Next(true);
    // Until that first load there was no interstitial to offer, although the slot had been
    // initialised. Loading alone makes it available, without another InitAd.
    EXPECT_TRUE(ads->IsAvailable(AdType::Interstitial));
    EXPECT_TRUE(ads->Show(AdType::Interstitial, [&] { called = true; }));
    EXPECT_TRUE(called);
}

TEST_F(AdSystemTest, TheSwitchStopsEveryShowAndTellsEverySlot) {
    YAdSystem* ads = Start(Provider("TestAdsProvider", Slot("a", 0, AdType::Interstitial) + "," +
                                                           Slot("b", 0, AdType::Banner)));
    ASSERT_TRUE(ads);
    // Drops the "init" events, so the comparison below sees just what the switch causes.
    g_events.clear();
    ads->IsDisabled().Next(true);
    EXPECT_EQ(g_events, (Names{"disabled a", "disabled b"}));
    EXPECT_FALSE(ads->Show(AdType::Interstitial, nullptr));
    EXPECT_TRUE(ads->IsAvailable(AdType::Interstitial));  // loaded, just not shown
}

TEST_F(AdSystemTest, FindsProvidersInactiveOnesTooAndAnnouncesThoseThatStart) {
    Names started;
    const std::string providers =
        Provider("TestAdsProvider", Slot("a", 0, AdType::Interstitial), R"(, "name": "first")") +
        R"(, { "name": "Q", "active": false, "components": [{ "type": "OtherAdsProvider",
               "name": "second", "isDisabled": true }], "children": [ )" +
        Slot("b", 0, AdType::Interstitial) + " ] }";
    YAdSystem* ads = Start(providers);
    ASSERT_TRUE(ads);
    // The slot b has loadOnInit on, so its absence comes from its provider and not from the slot.
    EXPECT_EQ(g_events, (Names{"init a"}));  // the disabled provider never started its slots
    EXPECT_EQ(ads->GetProvider<OtherAdsProvider>()->Id(), "second");
    EXPECT_EQ(ads->GetProvider<TestAdsProvider>()->Id(), "first");
    auto* first = ads->GetProvider<TestAdsProvider>();
    EXPECT_EQ(first->GetAdByType(AdType::Interstitial), SlotNamed("a"));
    EXPECT_EQ(first->GetAdByType(AdType::Rewarded), nullptr);
    // Added after the first provider has started, so only the start below can be heard.
    ads->OnAdManagerInitialized.Add([&](const std::string& id) { started.push_back(id); });
    // InitAds does not look at isDisabled, so the call starts the provider by hand and announces
    // its id.
    ads->GetProvider<OtherAdsProvider>()->InitAds();
    EXPECT_EQ(started, (Names{"second"}));
}

// As the game's engine object has them: the templates sit inactive below the engine itself.
TEST_F(AdSystemTest, AProviderInsideASystemTemplateIsNeverStarted) {
    // Here a search for inactive providers below the engine would also come across the template's
    // own provider. Starting that one would add a second "init a" to the events.
    const std::string scene = R"({"format": 1, "objects": [
      { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@Engine/Systems/Ads"] }],
        "children": [{ "name": "Systems", "active": false, "children": [
          { "name": "Ads", "components": [{ "type": "QDAdsSystem" }], "children": [ )" +
                              Provider("TestAdsProvider", Slot("a", 0, AdType::Interstitial)) +
                              " ] } ] } ] } ]}";
    ASSERT_TRUE(run.Load("Boot", scene));
    run.Frames(1);
    EXPECT_EQ(g_events, (Names{"init a"}));  // the live clone's slot only
    YAdSystem* ads = NoxEngine::Instance()->GetSystem<YAdSystem>();
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->Show(AdType::Interstitial, nullptr));
}

// Plain slots for the pool itself.
struct PlainAd : IAd {
    // Sets Value directly instead of calling Next: nobody can have subscribed yet, so there is no
    // one to tell.
    PlainAd(AdType t, int p) : type(t), priority(p) { loaded.Value = true; }
    AdType type;
    int priority;
    int shown = 0;
    Yamble::Core::YObservable<bool> loaded;
    int Priority() const override { return priority; }
    Yamble::Core::YObservable<bool>& IsLoaded() override { return loaded; }
    AdType Type() const override { return type; }
    // Counts the call and answers false without calling onDone, so the test can tell the pool's
    // answer from the slot's.
    bool ShowAd(std::function<void()>) override { return ++shown, false; }
    void InitAd(IAdsProvider&) override {}
    void OnDisabled() override {}
};

TEST(AdPoolTest, RefusesAnotherTypeAndShowsWhateverTheSlotAnswers) {
    AdPool pool(AdType::Rewarded);
    PlainAd banner(AdType::Banner, 0), rewarded(AdType::Rewarded, 5);
    EXPECT_FALSE(pool.Add(banner));
    // The refused banner must not have been kept: it is loaded, so the pool would offer it here if
    // it were.
    EXPECT_EQ(pool.GetAvailableAd(), nullptr);
    EXPECT_TRUE(pool.Add(rewarded));
    EXPECT_TRUE(pool.Show(nullptr));  // the slot answered false; the pool still showed it
    EXPECT_EQ(rewarded.shown, 1);
    EXPECT_EQ(banner.shown, 0);
}

}  // namespace
