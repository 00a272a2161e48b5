/*
 * Exercises an object pool, a container of parts and a value swapper with small local types,
 * without starting the engine. The pool tests follow objects through Add, Get and Release and
 * watch the order of hand-out, the active list and the hook that runs when an id's queue is empty.
 * The tests own the objects and the pool and container work on their addresses, so identity is
 * checked by comparing pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "yamble/generics/CComponentable.h"
#include "yamble/generics/CSwapper.h"
#include "yamble/generics/YObjectPool.h"

using namespace Yamble::Generic;

namespace {

// Records each activation and release in order, so a test can see that the pool calls them exactly
// once per hand-out and return.
struct Effect : IPoolObject<Effect> {
    explicit Effect(std::string id) : id(std::move(id)) {}
    std::string ObjId() const override { return id; }
    void InitPoolObject(YObjectPool<Effect>& p) override { pool = &p; }
    void OnActivated() override { log.push_back("on"); }
    void OnReleased() override { log.push_back("off"); }

    std::string id;
    YObjectPool<Effect>* pool = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST(YObjectPool, HandsOutIdleObjectsInTheOrderAddedAndTakesThemBack) {
    YObjectPool<Effect> pool;
    Effect a("spark"), b("spark");
    pool.Add(a);
    pool.Add(b);
    // Add passes the pool to the object through InitPoolObject, before any Get.
    EXPECT_EQ(a.pool, &pool);

    EXPECT_EQ(pool.Get("spark"), &a);
    EXPECT_EQ(pool.Get("spark"), &b);
    EXPECT_EQ(pool.ActiveObjects, (std::vector<Effect*>{&a, &b}));
    EXPECT_EQ(a.log, std::vector<std::string>{"on"});

    std::vector<Effect*> heard;
    pool.OnReleased = [&](Effect& e) { heard.push_back(&e); };
    pool.Release(a);
    EXPECT_EQ(a.log, (std::vector<std::string>{"on", "off"}));
    EXPECT_EQ(heard, std::vector<Effect*>{&a});
    EXPECT_EQ(pool.ActiveObjects, std::vector<Effect*>{&b});
    // b is still out, so the released a is the only idle object left to hand out.
    EXPECT_EQ(pool.Get("spark"), &a);
}

TEST(YObjectPool, GivesNoneForUnknownIdsAndEmptyQueuesThatMayNotGrow) {
    YObjectPool<Effect> pool;
    Effect a("spark");
    pool.Add(a);
    pool.Get("spark");

    std::vector<std::string> asked;
    pool.OnPoolEmpty = [&](const std::string& id) {
        asked.push_back(id);
        return false;
    };
    EXPECT_EQ(pool.Get("spark"), nullptr);
    EXPECT_EQ(pool.Get("smoke"), nullptr);  // never added: not even asked
    EXPECT_EQ(asked, std::vector<std::string>{"spark"});

    // A hook that returns true is no guarantee of a new object; Get has to look at the queue again
    // and still give null.
    pool.OnPoolEmpty = [](const std::string&) { return true; };  // says yes, adds nothing
    EXPECT_EQ(pool.Get("spark"), nullptr);
    pool.OnPoolEmpty = nullptr;
    EXPECT_EQ(pool.Get("spark"), nullptr);
}

TEST(YObjectPool, GrowsThroughOnPoolEmpty) {
    YObjectPool<Effect> pool;
    // The pool holds plain pointers, so the objects are kept alive here. Storing them by
    // unique_ptr keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Effect>> owned;
    owned.push_back(std::make_unique<Effect>("spark"));
    pool.Add(*owned.back());
    // Runs inside Get, so the pool must accept an Add while it is serving a request.
    pool.OnPoolEmpty = [&](const std::string& id) {
        owned.push_back(std::make_unique<Effect>(id));
        pool.Add(*owned.back());
        return true;
    };
    EXPECT_EQ(pool.Get("spark"), owned[0].get());
    Effect* grown = pool.Get("spark");
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(grown, owned[1].get());
    EXPECT_EQ(pool.ActiveObjects.size(), 2u);
}

TEST(YObjectPool, AnObjectReleasedTwiceIsQueuedOnce) {
    YObjectPool<Effect> pool;
    Effect a("spark");
    pool.Add(a);
    pool.Get("spark");
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(pool.Get("spark"), &a);
    // Had the second Release queued the object again, this Get would hand out a while it is
    // already in use.
    EXPECT_EQ(pool.Get("spark"), nullptr);
}

namespace {

struct Part {
    // The virtual destructor makes Part polymorphic, which lets parts be told apart by type at run
    // time.
    virtual ~Part() = default;
};
struct Wheel : Part {};
struct Door : Part {};

struct Slot : ISwappable<int> {
    explicit Slot(int v) : value(v) {}
    int SwapData() const override { return value; }
    void SetSwapData(int data) override { value = data; }
    int value;
};

}  // namespace

TEST(CComponentable, RefusesARepeatedPartUnlessDuplicatesAreAllowed) {
    Wheel w;
    CComponentable<Part> strict;
    EXPECT_TRUE(strict.AddComponent(&w));
    EXPECT_FALSE(strict.AddComponent(&w));

    CComponentable<Part> loose(true);
    EXPECT_TRUE(loose.AddComponent(&w));
    EXPECT_TRUE(loose.AddComponent(&w));
    loose.RemoveComponent(&w);
    EXPECT_EQ(loose.GetComponent<Wheel>(), &w);  // one copy left
}

TEST(CComponentable, FindsPartsByType) {
    Wheel w1, w2;
    Door d;
    CComponentable<Part> car(true);
    for (Part* p : std::vector<Part*>{&d, &w1, &w2, &w1}) car.AddComponent(p);
    EXPECT_EQ(car.GetComponent<Wheel>(), &w1);
    // w1 was added twice but is listed once, at the place of its first appearance.
    EXPECT_EQ(car.GetComponents<Wheel>(), (std::vector<Wheel*>{&w1, &w2}));
    car.RemoveComponent(&d);
    EXPECT_EQ(car.GetComponent<Door>(), nullptr);
}

TEST(CSwapper, ExchangesDataAndLeavesASelfSwapAlone) {
    Slot a(1), b(2);
    CSwapper<int>::SetSwap(a, b);
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(b.value, 1);
    CSwapper<int>::SetSwap(a, a);
    EXPECT_EQ(a.value, 2);
}
