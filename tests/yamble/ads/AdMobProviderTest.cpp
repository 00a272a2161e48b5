// The network provider over the house ad network: what it asks the network for and under
// which configuration, the slots' cycle (delay, load, show, close, delay), failures that leave
// a slot empty for the run, the switch that keeps the network from starting, and every
// network callback handled on the frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessRun.h"
#include "engine/platform/ads/HouseAdNetwork.h"
#include "engine/scene/ComponentType.h"
#include "yamble/ads/YAdSystem.h"
#include "yamble/ads/admob/YAdCardView.h"
#include "yamble/ads/admob/YAdMobBanner.h"
#include "yamble/ads/admob/YAdMobInterstitial.h"
#include "yamble/ads/admob/YAdMobManager.h"
#include "yamble/ads/admob/YAdMobReward.h"
#include "yamble/core/NoxEngine.h"

using Engine::Ads::HouseAdKind;
using Engine::Ads::HouseAdRequestRecord;
using Yamble::Ads::AdType;
using Yamble::Ads::YAdCardView;
using Yamble::Ads::YAdMobManager;
using Yamble::Ads::YAdSystem;
using Yamble::Core::NoxEngine;

namespace {

// An ad system whose switch is on before anything starts.
struct SwitchedOffAdSystem : YAdSystem {
    // Raises the switch without calling the base InitSystem. Registered under its own name, it can
    // replace YAdSystem in the scene through the `system` argument of Start.
    void InitSystem() override { IsDisabled().Next(true); }
    template <class F>
    static void Describe(F&) {}
};

constexpr float kDelay = 0.5f;  // every slot's delayLoad

// Unit ids with white space around them, as a designer may type them.
std::string Unit(const std::string& app, const char* kind) {
    // The "\\t" puts a backslash and a t into the scene text, which the JSON parser turns into a
    // real tab. The id therefore reaches the slot with a leading space and a trailing tab, and the
    // tests compare with the bare form, such as quendle-house/test-ios/banner.
    return " quendle-house/" + app + "/" + kind + "\\t";
}
std::string Model(const char* kind) {
    // The four ids differ only in their app part, so the id that arrives in a request tells which
    // field the slot read.
    return R"("unitIdIOS": ")" + Unit("real-ios", kind) + R"(", "unitIdAndroid": ")" +
           Unit("real-android", kind) + R"(", "testIdIOS": ")" + Unit("test-ios", kind) +
           R"(", "testIdAndroid": ")" + Unit("test-android", kind) + R"(")";
}

std::string Scene(const std::string& system, const std::string& provider,
                  const std::string& cardView) {
    // std::to_string gives "0.500000", which is a valid JSON number.
    const std::string delay = std::to_string(kDelay);
    // `provider` is pasted straight after the cardView value, so it has to be empty or begin with
    // a comma, as in `, "isTestMode": true`. Cards is a sibling of AdMob below Ads, so a provider
    // finds its view through the `cardView` path and not among its own children.
    return R"({"format": 1, "objects": [
      { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@Templates/Ads"] }] },
      { "name": "Templates", "active": false, "children": [
        { "name": "Ads", "components": [{ "type": ")" +
           system + R"(" }], "children": [
          { "name": "AdMob", "components": [{ "type": "YAdMobManager", "networkSetting": "ads.house",
              "cardView": ")" +
           cardView + R"(" )" + provider + R"( }], "children": [
            { "name": "Inter", "components": [{ "type": "YAdMobInterstitial", "delayLoad": )" +
           delay + R"(, "data": { )" + Model("interstitial") + R"( } }] },
            { "name": "Reward", "components": [{ "type": "YAdMobReward", "delayLoad": )" +
           delay + R"(, "data": { )" + Model("rewarded") + R"( } }] },
            { "name": "Banner", "components": [{ "type": "YAdMobBanner", "delayLoad": )" +
           delay + R"(, "data": { )" + Model("banner") + R"(, "position": 0 } }] } ] },
          { "name": "Cards", "components": [{ "type": "YAdCardView", "card": "@Templates/Ads/Cards/Card",
              "closeButton": "@Templates/Ads/Cards/Card/Close", "banner": "@Templates/Ads/Cards/Strip" }],
            "children": [
              { "name": "Card", "children": [{ "name": "Close" }] },
              { "name": "Strip" } ] } ] } ] } ]})";
}

class AdMobProviderTest : public testing::Test {
  protected:
    void SetUp() override {
        // Has to come before any Load, because a scene names its component types as text.
        Engine::ComponentTypes::Register<SwitchedOffAdSystem>("SwitchedOffAdSystem");
        mainThread = std::this_thread::get_id();
    }

    // The network answers at once and cards can be closed after 0.2 s; `extra` adds members.
    void Start(Engine::DevicePlatform platform, const std::string& provider,
               const std::string& extra = "", const std::string& system = "YAdSystem") {
        // Platform and build settings are set before the scene loads, so that the components
        // already see them when they start.
        run->rt.settings.platform = platform;
        // `extra` lands behind the last member of "house" and so begins with a comma too. The
        // three closing braces after it end "house", "ads" and the root object.
        run->rt.buildSettings.SetText(R"({"ads": {"house": {"startSeconds": 0, "loadSeconds": 0,
            "closeAfter": 0.2, "watchSeconds": 1)" +
                                      extra + "}}}");
        // An ASSERT in a helper leaves only the helper: the test that called Start goes on after a
        // failure here, with pointers that may still be null.
        ASSERT_TRUE(run->Load("Boot", Scene(system, provider, cardView)));
        run->Frames(1);
        ads = NoxEngine::Instance()->GetSystem<YAdSystem>();
        manager = ads->GetProvider<YAdMobManager>();
        view = NoxEngine::Instance()->Object().GetComponentInChildren<YAdCardView>();
        ASSERT_TRUE(ads && manager && view);
    }
    // The usual case: Android in test mode, with the network's plain settings.
    void Start(const std::string& provider = R"(, "isTestMode": true)") {
        Start(Engine::DevicePlatform::Android, provider);
    }

    // A new run for the next case; the old one goes first (one run at a time).
    void Fresh() {
        // Assigning the new run directly would construct it while the old one still lives, hence
        // the reset first. The pointers `ads`, `manager` and `view` dangle from here until the
        // next Start sets them again.
        run.reset();
        run = std::make_unique<Testing::HeadlessRun>();
    }
    // Frames until `done` holds; the network's thread answers in wall time.
    template <class F>
    bool Until(F&& done) {
        // The limit is wall time, while the engine's clock moves by fixedDelta a frame however
        // long the frame takes. A slot's delay therefore passes in a number of frames, and the
        // short sleep leaves the network's thread time to answer.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            run->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition that came true in the last frame before
        // the time-out still counts.
        return done();
    }
    // Gives the network's thread time, then the frame loop a frame to take what it posted.
    void Settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        run->Frames(1);
    }
    std::vector<HouseAdRequestRecord> Requests(HouseAdKind kind) const {
        std::vector<HouseAdRequestRecord> out;
        // A provider that is switched off has no network. An empty result thus means either no
        // network or no request, and tests that care about the difference check Network()
        // themselves.
        if (!manager->Network()) return out;
        for (auto& r : manager->Network()->Requests())
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    template <class Slot>
    Slot* SlotOf() const {
        // The search starts at the engine's object. The templates hang below a separate root, so
        // what it finds is the live slot and not its template.
        return NoxEngine::Instance()->Object().GetComponentInChildren<Slot>();
    }
    // Adding 0.5 rounds to the nearest frame. With a delta of 1/60, 0.5 s is 30 frames; plain
    // truncation could give 29 if the division came out just below 30.
    int DelayFrames() const { return int(kDelay / run->rt.settings.fixedDelta + 0.5f); }
    int FramesOf(float seconds) const { return int(seconds / run->rt.settings.fixedDelta + 0.5f); }
    bool Loaded(AdType type) const { return ads->IsAvailable(type); }
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    bool ErrorLogged(const std::string& message) const {
        // Matches part of a message, so the punctuation in `message` matters: "failed to load."
        // does not match "failed to load with error: ...".
        for (auto& e : run->rt.log.Errors())
            if (e.find(message) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Testing::HeadlessRun> run = std::make_unique<Testing::HeadlessRun>();
    // These three point into the scene of `run`, which owns them.
    YAdSystem* ads = nullptr;
    YAdMobManager* manager = nullptr;
    YAdCardView* view = nullptr;
    std::thread::id mainThread;
    // Start pastes this into the scene, so a test that wants another path sets it before calling
    // Start.
    std::string cardView = "@Templates/Ads/Cards";
};

TEST_F(AdMobProviderTest, EverySlotRequestsTheUnitIdOfItsModeAndPlatformTaggedUnderAge) {
    struct Case {
        Engine::DevicePlatform platform;
        bool testMode;
        const char* app;
    };
    // The third case pins the fallback: a platform that is neither iOS nor Android uses the
    // Android ids. Real ids are what a provider gets when the scene leaves isTestMode out.
    for (const Case& c : {Case{Engine::DevicePlatform::Ios, true, "test-ios"},
                          Case{Engine::DevicePlatform::Android, true, "test-android"},
                          Case{Engine::DevicePlatform::Other, true, "test-android"},
                          Case{Engine::DevicePlatform::Ios, false, "real-ios"},
                          Case{Engine::DevicePlatform::Android, false, "real-android"}}) {
        Fresh();
        Start(c.platform, c.testMode ? R"(, "isTestMode": true)" : "");
        EXPECT_EQ(manager->Id(), "admob");
        ASSERT_TRUE(Until([&] {
            return Loaded(AdType::Interstitial) && Loaded(AdType::Rewarded) &&
                   Loaded(AdType::Banner);
        })) << c.app;
        const std::string app = std::string("quendle-house/") + c.app + "/";
        for (auto [kind, name] : {std::pair{HouseAdKind::Interstitial, "interstitial"},
                                  std::pair{HouseAdKind::Rewarded, "rewarded"},
                                  std::pair{HouseAdKind::Banner, "banner"}}) {
            auto requests = Requests(kind);
            // One request for each kind also shows that a slot which has loaded does not ask
            // again.
            ASSERT_EQ(requests.size(), 1u) << name;
            // Equality with the bare id shows that the white space added by Unit was trimmed
            // before the request.
            EXPECT_EQ(requests[0].unitId, app + name);
            EXPECT_TRUE(requests[0].tagForUnderAgeOfConsent) << name;
        }
        EXPECT_TRUE(manager->Network()->IosAppPausesOnBackground());
    }
}

TEST_F(AdMobProviderTest, NoSlotRequestsBeforeTheNetworkIsReadyAndItsDelayHasPassed) {
    Start();
    // Ready on the network's thread; InitAds runs on a later frame.
    ASSERT_TRUE(Until([&] { return SlotOf<Yamble::Ads::YAdMobInterstitial>()->IsWaiting(); }));
    EXPECT_TRUE(Requests(HouseAdKind::Interstitial).empty());
    // The frame that starts the timer counts; a frame either side of the delay.
    run->Frames(DelayFrames() - 2);
    EXPECT_TRUE(Requests(HouseAdKind::Interstitial).empty());
    // With a delta of 1/60 the delay is 30 frames. The starting frame and the 28 run above make
    // 29, one short; these two make 31, one past. No Settle follows, so the request has to be on
    // record by the end of the frame that makes it.
    run->Frames(2);
    EXPECT_EQ(Requests(HouseAdKind::Interstitial).size(), 1u);
}

TEST_F(AdMobProviderTest, SwitchedOffBeforeStartTheNetworkNeverStarts) {
    struct Case {
        const char* name;
        const char* system;
        const char* provider;
    };
    for (const Case& c : {Case{"ad system off", "SwitchedOffAdSystem", ""},
                          Case{"provider off", "YAdSystem", R"(, "isDisabled": true)"}}) {
        Fresh();
        Start(Engine::DevicePlatform::Android, c.provider, "", c.system);
        // The network would start on its own thread, so a wrong start needs wall time to show. The
        // frames that follow cover three delays, in which a wrongly started timer would run out.
        Settle();
        run->Frames(DelayFrames() * 3);
        Settle();
        EXPECT_EQ(manager->Network(), nullptr) << c.name;
        EXPECT_FALSE(SlotOf<Yamble::Ads::YAdMobInterstitial>()->IsWaiting()) << c.name;
        EXPECT_FALSE(ads->Show(AdType::Interstitial, nullptr)) << c.name;
    }
}

TEST_F(AdMobProviderTest, AClosedInterstitialCompletesOnceAndLoadsAgainADelayLater) {
    Start();
    std::vector<bool> loadedOnMain;
    // Subscribed before the first load, so the first load, the close and the second load are all
    // checked for their thread at the end.
    SlotOf<Yamble::Ads::YAdMobInterstitial>()->IsLoaded().Subscribe(
        [&](bool) { loadedOnMain.push_back(OnMainThread()); });
    ASSERT_TRUE(Until([&] { return Loaded(AdType::Interstitial); }));
    int done = 0;
    bool doneOnMain = false;
    ASSERT_TRUE(ads->Show(AdType::Interstitial, [&] { ++done, doneOnMain = OnMainThread(); }));
    EXPECT_TRUE(view->IsOpen());
    EXPECT_TRUE(Loaded(AdType::Interstitial));  // until it is closed
    view->Close();
    ASSERT_TRUE(Until([&] { return done > 0; }));
    EXPECT_TRUE(doneOnMain);
    EXPECT_FALSE(Loaded(AdType::Interstitial));
    // This callback and the one in the refused Show below would raise `done`. The final count of 1
    // therefore proves that a refused Show drops its callback as well as that the close completes
    // once.
    EXPECT_FALSE(ads->Show(AdType::Interstitial, [&] { ++done; }));

    // With a 30-frame delay: the frame that handled the close counts as the first, then 27 here
    // and 1 in Settle make 29, so the second request is still due. The two frames further down
    // take it past 30.
    run->Frames(DelayFrames() - 3);  // Settle runs one more
    Settle();
    EXPECT_EQ(Requests(HouseAdKind::Interstitial).size(), 1u);
    EXPECT_FALSE(ads->Show(AdType::Interstitial, [&] { ++done; }));
    run->Frames(2);
    EXPECT_EQ(Requests(HouseAdKind::Interstitial).size(), 2u);
    ASSERT_TRUE(Until([&] { return Loaded(AdType::Interstitial); }));
    EXPECT_EQ(done, 1);
    for (bool onMain : loadedOnMain) EXPECT_TRUE(onMain);
}

// Nothing can show the card: it closes at once, so the completion never waits and the slot loads
// anew rather than stay loaded with nothing to show.
TEST_F(AdMobProviderTest, WithoutACardViewAShowingClosesAtOnce) {
    cardView = "@Templates/Ads/Cards/Card";  // an object that carries no view
    Start();
    ASSERT_TRUE(Until([&] { return Loaded(AdType::Interstitial); }));
    int done = 0;
    ASSERT_TRUE(ads->Show(AdType::Interstitial, [&] { ++done; }));
    // The test itself does not close anything here, so the completion can only come from the
    // provider giving up on the card.
    ASSERT_TRUE(Until([&] { return done > 0; }));
    EXPECT_TRUE(ErrorLogged("has no card view; the ad closes"));
    EXPECT_FALSE(Loaded(AdType::Interstitial));
    // The slot goes through its normal delay and request again, so a missing view does not end the
    // cycle as a failed load does.
    ASSERT_TRUE(Until([&] { return Loaded(AdType::Interstitial); }));
    EXPECT_EQ(done, 1);
}

TEST_F(AdMobProviderTest, ARewardedAdCallsOnDoneOnlyWhenWatchedToTheEnd) {
    for (bool watchedToTheEnd : {true, false}) {
        Fresh();
        Start();
        ASSERT_TRUE(Until([&] { return Loaded(AdType::Rewarded); }));
        int done = 0;
        ASSERT_TRUE(ads->Show(AdType::Rewarded, [&] { ++done; }));
        auto* slot = SlotOf<Yamble::Ads::YAdMobReward>();
        // Goes to the slot directly, past the pool, while the ad is open. The refusal must also
        // drop the callback, or `done` would reach 2 in the watched case.
        EXPECT_FALSE(slot->ShowAd([&] { ++done; }));           // already showing
        // 0.5 s lies between closeAfter (0.2) and watchSeconds (1), so the second case closes an
        // ad that may be closed but has not earned its reward.
        run->Frames(FramesOf(watchedToTheEnd ? 1.1f : 0.5f));  // watchSeconds is 1
        // Lets an earned reward arrive before the card closes.
        Settle();
        view->Close();
        // The empty state lasts a whole delay before the next request, and Until looks after every
        // frame, so it cannot slip by unseen. The Settle after it gives a late callback the chance
        // to spoil the count.
        ASSERT_TRUE(Until([&] { return !Loaded(AdType::Rewarded); }));  // closed: loads anew
        Settle();
        EXPECT_EQ(done, watchedToTheEnd ? 1 : 0);
    }
}

TEST_F(AdMobProviderTest, AFailedLoadIsLoggedAndLeavesTheSlotEmptyForTheRun) {
    struct Case {
        const char* name;
        std::string settings;
        std::vector<std::string> messages;
    };
    // The messages differ by kind: without a fill, the interstitial and rewarded slots log a bare
    // "failed to load.", while the banner logs "with error: No fill."
    const std::vector<Case> cases = {
        {"error",
         R"(, "failWith": "No connection.")",
         {"Interstitial ad failed to load with error: No connection.",
          "Rewarded ad failed to load with error: No connection.",
          "Banner ad failed to load with error: No connection."}},
        {"no fill",
         R"(, "noFill": true)",
         {"Interstitial ad failed to load.", "Rewarded ad failed to load.",
          "Banner ad failed to load with error: No fill."}},
    };
    for (const Case& c : cases) {
        Fresh();
        Start(Engine::DevicePlatform::Android, R"(, "isTestMode": true)", c.settings);
        ASSERT_TRUE(Until([&] {
            for (auto& m : c.messages)
                if (!ErrorLogged(m)) return false;
            return true;
        })) << c.name;
        // Three delays are enough for a slot that retried to send a second request, which the
        // count of 1 below would catch.
        run->Frames(DelayFrames() * 3);
        Settle();
        for (auto kind : {HouseAdKind::Interstitial, HouseAdKind::Rewarded, HouseAdKind::Banner})
            EXPECT_EQ(Requests(kind).size(), 1u) << c.name;
        for (auto type : {AdType::Interstitial, AdType::Rewarded, AdType::Banner})
            EXPECT_FALSE(ads->Show(type, nullptr)) << c.name;
        EXPECT_FALSE(view->IsOpen());
        EXPECT_FALSE(ErrorLogged("Rewarded ad loaded.")) << c.name;
    }
}

TEST_F(AdMobProviderTest, ALoadedBannerStaysHiddenUntilShownAndHidesWhenAdsAreSwitchedOff) {
    Start();
    ASSERT_TRUE(Until([&] { return Loaded(AdType::Banner); }));
    run->Frames(1);
    // Loaded and visible are separate states for a banner: it is available in the pool, yet the
    // network shows none until Show is called.
    EXPECT_EQ(manager->Network()->VisibleBanner(), nullptr);
    Engine::SceneObject* strip = view->banner.Get();
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_TRUE(ads->Show(AdType::Banner, nullptr));
    run->Frames(1);
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_EQ(strip->rect.anchorMin.y, 1.0f);  // position 0: the top edge
    // The switch works on a banner that is already on screen, and not just on later calls to Show.
    ads->IsDisabled().Next(true);
    run->Frames(1);
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_FALSE(ads->Show(AdType::Banner, nullptr));
}

}  // namespace
