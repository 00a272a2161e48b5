/*
 * Checks who an Event calls and when: in order of subscription, from the set present as a
 * notification starts, until an id, Clear or a bound Lifetime ends the subscription. Callbacks
 * also change or destroy the event while it runs, to fix what a notification under way may still
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Label.h"

using Engine::Event;
using Engine::Lifetime;

TEST(Event, RunsInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto a = [&](int v) { calls.push_back(Engine::Label("a", v)); };
    ev.Add(a);
    ev.Add([&](int v) { calls.push_back(Engine::Label("b", v)); });
    ev.Add(a);
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, RemoveTakesOnlyThatSubscriptionAndUnknownIdsAreIgnored) {
    Event<> ev;
    int a = 0, b = 0;
    auto first = ev.Add([&] { ++a; });
    ev.Add([&] { ++b; });
    ev.Remove(first);
    // The id is already used up here and the next was never returned by Add, so b must still be
    // called.
    ev.Remove(first);
    ev.Remove(12345);
    ev.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(ev.HasSubscribers());
    ev.Clear();
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST(Event, TheSetIsTakenWhenANotificationStarts) {
    Event<> ev;
    std::vector<std::string> calls;
    Engine::SubscriptionId late = 0, second = 0;
    ev.Add([&] {
        calls.push_back("first");
        // The check on late keeps the second Invoke from subscribing it again.
        if (!late) late = ev.Add([&] { calls.push_back("late"); });
        ev.Remove(second);
    });
    second = ev.Add([&] { calls.push_back("second"); });
    ev.Invoke();  // "late" joined during it; "second" left during it but was in the set
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, ABoundSubscriptionEndsWithItsOwner) {
    Event<> ev;
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    ev.Add(*owner, [&] { ++calls; });
    ev.Invoke();
    owner.reset();
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST(Event, ACallbackMayDestroyTheEventItRunsIn) {
    auto ev = std::make_unique<Event<>>();
    int after = 0;
    // Removing a callback in mid-notification still lets it run once, but destroying the event
    // must stop the ones left.
    ev->Add([&] { ev.reset(); });
    ev->Add([&] { ++after; });
    ev->Invoke();
    EXPECT_EQ(ev, nullptr);
    EXPECT_EQ(after, 0);
}
