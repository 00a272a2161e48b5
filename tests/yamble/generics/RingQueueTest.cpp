/*
 * Compares the ring queue with std::deque under mixed pushes and pops, then uses shared_ptr counts
 * to check that removed elements are really let go. Values rise steadily and never repeat, so a
 * lost, doubled or reordered element shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "yamble/generics/RingQueue.h"

using Yamble::Generic::RingQueue;

// The buffer wraps and grows while wrapped: the places a circular queue loses order.
TEST(RingQueue, KeepsFirstInFirstOutAcrossWrapsAndGrowth) {
    struct Case {
        const char* name;
        int pushesPerRound, popsPerRound, rounds;
    };
    // Pushes minus pops decide the growth: 3 and 2 leave 40 elements after 40 rounds, while 9 and
    // 0 pile up 27 that only the final loop drains.
    const std::vector<Case> cases = {
        {"steady one in one out", 1, 1, 50},
        {"grows while wrapped", 3, 2, 40},
        {"fills then drains", 9, 0, 3},
        {"bursts", 7, 5, 30},
    };
    for (const Case& c : cases) {
        RingQueue<int> queue;
        std::deque<int> expected;
        int next = 0;
        for (int r = 0; r < c.rounds; ++r) {
            for (int i = 0; i < c.pushesPerRound; ++i) {
                queue.Push(next);
                expected.push_back(next++);
            }
            for (int i = 0; i < c.popsPerRound && !expected.empty(); ++i) {
                ASSERT_EQ(queue.Front(), expected.front()) << c.name << " round " << r;
                EXPECT_EQ(queue.Pop(), expected.front()) << c.name;
                expected.pop_front();
            }
            ASSERT_EQ(queue.Count(), expected.size()) << c.name;
        }
        while (!expected.empty()) {
            EXPECT_EQ(queue.Pop(), expected.front()) << c.name;
            expected.pop_front();
        }
        EXPECT_TRUE(queue.Empty()) << c.name;
    }
}

TEST(RingQueue, PoppedAndClearedSlotsHoldOnToNothing) {
    auto held = std::make_shared<std::string>("captured");
    RingQueue<std::shared_ptr<std::string>> queue;
    queue.Push(held);
    queue.Push(held);
    // One reference is the local variable and two are the queue's slots; each removal must drop
    // its slot's share at once.
    EXPECT_EQ(held.use_count(), 3);
    queue.Pop();
    EXPECT_EQ(held.use_count(), 2);
    queue.Clear();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(queue.Empty());

    queue.Push(nullptr);  // usable again after a clear
    EXPECT_EQ(queue.Count(), 1u);
}
