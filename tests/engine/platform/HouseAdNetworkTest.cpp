// The house ad network behaves like a mobile SDK where the code above relies on it: it starts
// and loads later, on its own thread; loads fail or come back empty as its settings say;
// requests carry the configuration in effect; cards raise closed and reward events on the
// worker; destroyed ads and a stopped network raise nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/HouseAdNetwork.h"

namespace {

using namespace Engine::Ads;
using namespace std::chrono_literals;

// Drives a HouseAdNetwork with its real worker thread and a display that only collects cards.
// Loads and events answer by callback, so results come back to the test through promises and
// futures, and the test plays the viewer by calling a card's watched and closed functions. The
// tests follow ads from the request through showing and closing, and end with the cases that must
// stay silent.
constexpr auto kWait = 2s;  // far beyond any load here

// Keeps the opened cards instead of drawing them, so a test can count them and end them itself.
// Each test declares it before its networks, so it is destroyed after them.
class CardsShown : public HouseAdDisplay {
  public:
    void OpenCard(HouseAdCard card) override { cards.push_back(std::move(card)); }
    std::vector<HouseAdCard> cards;
};

// No delay means the answer comes as soon as the worker gets to it; it still comes on the worker's
// thread, so callers have to wait.
HouseAdSettings Quick() {
    HouseAdSettings s;
    s.startSeconds = 0;
    s.loadSeconds = 0;
    return s;
}

// What one load's callback saw.
struct Outcome {
    bool ad = false;
    // Without a value the callback brought no error; together with ad being false that is an empty
    // answer, not a failure.
    std::optional<std::string> error;
    bool onWorker = false;
};

// The caller names Ad, since it cannot be deduced from a generic lambda. load is given the
// callback and must start exactly one load, because a second set_value would throw.
template <class Ad, class LoadFn>
Outcome LoadAndWait(HouseAdNetwork& network, LoadFn load) {
    std::promise<Outcome> done;
    load([&](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
        done.set_value({ad != nullptr, error ? std::optional(error->message) : std::nullopt,
                        network.OnNetworkThread()});
    });
    auto future = done.get_future();
    // A late answer is recorded as a failure, but get below still waits for it: the callback
    // writes to done in this stack frame, so the function must not return first.
    EXPECT_EQ(future.wait_for(kWait), std::future_status::ready);
    return future.get();
}

// Hands back the ad itself, where LoadAndWait keeps only whether there was one. The pointer is
// null if the load brought no ad.
std::shared_ptr<HouseInterstitialAd> LoadInterstitial(HouseAdNetwork& network) {
    std::promise<std::shared_ptr<HouseInterstitialAd>> done;
    network.LoadInterstitial(HouseTestUnits::kInterstitialAndroid, {},
                             [&](auto ad, auto) { done.set_value(ad); });
    auto future = done.get_future();
    EXPECT_EQ(future.wait_for(kWait), std::future_status::ready);
    return future.get();
}

TEST(HouseAdNetwork, StartsLaterOnItsOwnThreadAndRecordsTheTagOfEachRequest) {
    CardsShown display;
    HouseAdNetwork network(Quick(), display);
    std::promise<bool> started;
    network.Initialize([&](InitializationStatus) { started.set_value(network.OnNetworkThread()); });
    auto future = started.get_future();
    ASSERT_EQ(future.wait_for(kWait), std::future_status::ready);
    EXPECT_TRUE(future.get());

    // Answered before the configuration changes, so this request clearly belongs to the old one.
    LoadAndWait<HouseInterstitialAd>(network, [&](auto cb) {
        network.LoadInterstitial(HouseTestUnits::kInterstitialIos, {}, cb);
    });
    // Counts for later requests only: the first record must keep its false while the second has
    // true.
    network.SetRequestConfiguration({.tagForUnderAgeOfConsent = true});
    LoadAndWait<HouseRewardedAd>(
        network, [&](auto cb) { network.LoadRewarded(HouseTestUnits::kRewardedIos, {}, cb); });
    const auto requests = network.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].tagForUnderAgeOfConsent);
    EXPECT_TRUE(requests[1].tagForUnderAgeOfConsent);
    EXPECT_EQ(requests[1].kind, HouseAdKind::Rewarded);
    EXPECT_EQ(requests[1].unitId, HouseTestUnits::kRewardedIos);
}

TEST(HouseAdNetwork, LoadsAnswerOnTheWorkerAsTheSettingsSay) {
    struct Case {
        const char* name;
        std::string failWith;
        bool noFill;
        std::string unitId;
        bool ad;
        std::optional<std::string> error;
    };
    const std::string good = HouseTestUnits::kInterstitialAndroid;
    // There are two ways to get no ad: failing and the unfit ids bring an error text, while no
    // fill brings neither ad nor error. The id is checked against the kind asked for, so a valid
    // banner id is refused for an interstitial.
    const std::vector<Case> cases = {
        {"served", "", false, good, true, std::nullopt},
        {"failing", "Network error.", false, good, false, "Network error."},
        {"no fill", "", true, good, false, std::nullopt},
        {"banner id", "", false, HouseTestUnits::kBannerAndroid, false,
         "Invalid ad unit id for a interstitial ad: 'quendle-house/test-android/banner'"},
        {"empty id", "", false, "", false, "Invalid ad unit id for a interstitial ad: ''"},
    };
    for (const Case& c : cases) {
        CardsShown display;
        HouseAdSettings settings = Quick();
        settings.failWith = c.failWith;
        settings.noFill = c.noFill;
        HouseAdNetwork network(settings, display);
        const Outcome o = LoadAndWait<HouseInterstitialAd>(
            network, [&](auto cb) { network.LoadInterstitial(c.unitId, {}, cb); });
        EXPECT_EQ(o.ad, c.ad) << c.name;
        EXPECT_EQ(o.error, c.error) << c.name;
        EXPECT_TRUE(o.onWorker) << c.name;
    }
}

TEST(HouseAdNetwork, AnInterstitialShowsOnceAndRaisesClosedOnTheWorker) {
    CardsShown display;
    HouseAdNetwork network(Quick(), display);
    auto ad = LoadInterstitial(network);
    ASSERT_TRUE(ad);
    std::promise<bool> closed;
    ad->OnAdFullScreenContentClosed([&] { closed.set_value(network.OnNetworkThread()); });
    ad->Show();
    // An ad is good for one showing, so this second call must open no card and the count below
    // stays 1.
    ad->Show();
    ASSERT_EQ(display.cards.size(), 1u);
    EXPECT_TRUE(display.cards[0].test);
    // An interstitial gives no reward, so its card comes without a watched function to call.
    EXPECT_FALSE(display.cards[0].watched);
    // Called on the test's thread, yet the listener must run on the worker.
    display.cards[0].closed();
    auto future = closed.get_future();
    ASSERT_EQ(future.wait_for(kWait), std::future_status::ready);
    EXPECT_TRUE(future.get());
}

TEST(HouseAdNetwork, ARewardedAdRewardsOnlyWhenWatchedToTheEnd) {
    for (bool watched : {true, false}) {
        CardsShown display;
        HouseAdNetwork network(Quick(), display);
        std::promise<std::shared_ptr<HouseRewardedAd>> loaded;
        network.LoadRewarded(HouseTestUnits::kRewardedAndroid, {},
                             [&](auto ad, auto) { loaded.set_value(ad); });
        auto ad = loaded.get_future().get();
        ASSERT_TRUE(ad);
        // Atomic because the reward callback runs on the worker while this thread reads the count.
        std::atomic<int> rewards{0};
        std::promise<void> closed;
        ad->OnAdFullScreenContentClosed([&] { closed.set_value(); });
        EXPECT_TRUE(ad->CanShowAd());
        ad->Show([&](Reward) { ++rewards; });
        // Show uses the ad up at once, before its card is closed.
        EXPECT_FALSE(ad->CanShowAd());
        ASSERT_EQ(display.cards.size(), 1u);
        if (watched) display.cards[0].watched();
        display.cards[0].closed();
        ASSERT_EQ(closed.get_future().wait_for(kWait), std::future_status::ready);
        // Read only after the closed event has arrived. The reward is raised before it, so a count
        // of 0 means no reward rather than one still on its way.
        EXPECT_EQ(rewards.load(), watched ? 1 : 0) << "watched " << watched;
    }
}

TEST(HouseAdNetwork, ABannerShowsItselfOnceLoadedAndHides) {
    CardsShown display;
    HouseAdNetwork network(Quick(), display);
    auto banner =
        network.CreateBanner(HouseTestUnits::kBannerIos, AdSize::Banner, AdPosition::Bottom);
    std::promise<bool> loaded;
    banner->OnBannerAdLoaded([&] { loaded.set_value(network.OnNetworkThread()); });
    // Creating a banner shows nothing. No separate call to show it follows either: the finished
    // load alone makes it visible.
    EXPECT_EQ(network.VisibleBanner(), nullptr);
    banner->LoadAd({});
    auto future = loaded.get_future();
    ASSERT_EQ(future.wait_for(kWait), std::future_status::ready);
    EXPECT_TRUE(future.get());
    EXPECT_EQ(network.VisibleBanner(), banner);
    banner->Hide();
    EXPECT_EQ(network.VisibleBanner(), nullptr);

    // An interstitial id is accepted when the banner is created; the refusal comes only with
    // LoadAd, through the failure callback.
    auto wrong =
        network.CreateBanner("quendle-house/app/interstitial", AdSize::Banner, AdPosition::Top);
    std::promise<std::string> failed;
    wrong->OnBannerAdLoadFailed([&](AdError e) { failed.set_value(e.message); });
    wrong->LoadAd({});
    auto why = failed.get_future();
    ASSERT_EQ(why.wait_for(kWait), std::future_status::ready);
    EXPECT_NE(why.get().find("Invalid ad unit id"), std::string::npos);
}

TEST(HouseAdNetwork, NothingIsRaisedForADestroyedAdOrAfterTheNetworkStops) {
    CardsShown display;
    // Declared outside the block so that it outlives both networks: a callback raised while they
    // stop would be counted instead of touching a dead variable.
    std::atomic<int> calls{0};
    {
        HouseAdNetwork network(Quick(), display);
        auto ad = LoadInterstitial(network);
        ASSERT_TRUE(ad);
        ad->OnAdFullScreenContentClosed([&] { ++calls; });
        ad->Show();
        // The ad goes while its card is still open, so closing the card next must no longer reach
        // the listener set above.
        ad->Destroy();
        display.cards[0].closed();
        LoadInterstitial(network);  // the worker is past the closed event by then

        HouseAdSettings slow = Quick();
        // Far longer than the test runs, so the load is still waiting when its network is
        // destroyed and must be dropped without a callback.
        slow.loadSeconds = 60;
        HouseAdNetwork pending(slow, display);
        pending.LoadInterstitial(HouseTestUnits::kInterstitialIos, {},
                                 [&](auto, auto) { ++calls; });
        // Leaves the worker time to take up the slow load, so that the stop finds it under way.
        std::this_thread::sleep_for(20ms);
    }  // both stop here, the slow load still pending
    EXPECT_EQ(calls.load(), 0);
    display.cards[0].closed();  // a card left open after its network has gone does nothing
    EXPECT_EQ(calls.load(), 0);
}

}  // namespace
