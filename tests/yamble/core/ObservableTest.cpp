/*
 * Checks the small notification classes: a value with subscribers, a check that compares readings
 * with several such values, and a messenger that routes by message type. Callbacks and observers
 * append what they hear to lists, so the tests fix the order and number of notifications as well
 * as their content.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Label.h"
#include "yamble/core/CMessenger.h"
#include "yamble/core/YConditional.h"
#include "yamble/core/YObservable.h"

using Yamble::Core::YConditional;
using Yamble::Core::YObservable;

TEST(YObservable, NotifiesOnlyOnNextAndBroadcast) {
    YObservable<int> o(5);
    std::vector<int> heard;
    o.Subscribe([&](int v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());  // no call back on subscribe
    // Next notifies even when the value stays the same. Setting Value notifies nobody until
    // Broadcast, which sends 7. After Clear, Next(9) still stores the value but no one hears it.
    o.Next(5);                   // no change test
    o.Value = 7;                 // silent
    o.Broadcast();
    o.Clear();
    o.Next(9);
    EXPECT_EQ(heard, (std::vector<int>{5, 7}));
    EXPECT_EQ(o.Value, 9);
}

TEST(YObservable, SubscribersJoiningDuringANotificationHearOnlyLaterOnes) {
    YObservable<int> o(0);
    std::vector<std::string> heard;
    bool joined = false;
    o.Subscribe([&](int v) {
        heard.push_back(Engine::Label("a", v));
        // The flag lets b join once. It joins while 1 is being delivered and must not hear that 1,
        // so its first entry is b2.
        if (!joined) {
            joined = true;
            o.Subscribe([&](int w) { heard.push_back(Engine::Label("b", w)); });
        }
    });
    o.Next(1);
    o.Next(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST(YConditional, RaisesOncePerChangedPositionAfterUpdatingIt) {
    YObservable<int> w(800), h(600);
    // The conditional takes pointers to the observables, so w and h are declared first and outlive
    // it.
    YConditional<int> c({&w, &h});
    std::vector<std::string> order;
    w.Subscribe([&](int v) { order.push_back(Engine::Label("w", v)); });
    h.Subscribe([&](int v) { order.push_back(Engine::Label("h", v)); });
    c.OnChange.Add([&] { order.push_back("change"); });

    struct Case {
        std::vector<int> readings;
        std::vector<std::string> expected;
    };
    // The cases run in order on the same objects. After 1024 and 768 are stored, the last case
    // differs in the second position alone, so w stays quiet. With two changes, OnChange is raised
    // between them, before h has notified its subscribers.
    const Case cases[] = {
        {{800, 600}, {}},
        {{1024, 768}, {"w1024", "change", "h768", "change"}},
        {{1024}, {}},  // the wrong number of readings does nothing at all
        {{1024, 700}, {"h700", "change"}},
    };
    for (const auto& k : cases) {
        order.clear();
        c.Check(k.readings);
        EXPECT_EQ(order, k.expected);
    }
    EXPECT_EQ(w.Value, 1024);
    EXPECT_EQ(h.Value, 700);
}

namespace {
struct A {
    int n;
};
struct B {
    std::string s;
};
struct OnlyA : Yamble::Core::IObserver<A> {
    std::vector<int> got;
    void ReceiveMessage(A a) override { got.push_back(a.n); }
};
// Observes two message types through one object, so the messenger has to pick the matching
// overload.
struct Both : Yamble::Core::IObserver<A>, Yamble::Core::IObserver<B> {
    std::vector<std::string> got;
    void ReceiveMessage(A a) override { got.push_back(std::to_string(a.n)); }
    void ReceiveMessage(B b) override { got.push_back(b.s); }
};
}  // namespace

TEST(CMessenger, DeliversByMessageTypeOncePerObserver) {
    Yamble::Core::CMessenger m;
    OnlyA onlyA;
    Both both;
    m.AddObserver(&onlyA);
    // Adding the same observer again must not double its messages: onlyA gets 1 once.
    m.AddObserver(&onlyA);
    m.AddObserver(&both);
    m.BroadcastMessage(A{1});
    m.BroadcastMessage(B{"b"});
    // After one removal the later A{2} reaches onlyA but no longer both.
    m.RemoveObserver(&both);
    m.BroadcastMessage(A{2});
    EXPECT_EQ(onlyA.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(both.got, (std::vector<std::string>{"1", "b"}));
}
