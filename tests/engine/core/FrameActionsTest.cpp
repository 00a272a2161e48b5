// The hand-over queue: actions from any thread run on the draining thread only, each once, in
// the order each thread posted them; the run drains it at one fixed point of its frame.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessRun.h"
#include "engine/core/FrameActions.h"

namespace {

using Engine::FrameActions;

TEST(FrameActions, ActionsFromManyThreadsRunOnTheDrainingThreadInTheirOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    FrameActions queue;
    std::vector<std::vector<int>> seen(kThreads);  // touched by the draining thread only
    const auto drainer = std::this_thread::get_id();
    std::atomic<int> offThread{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.Post([&, t, i] {
                    if (std::this_thread::get_id() != drainer) offThread.fetch_add(1);
                    seen[t].push_back(i);
                });
        });
    int ran = 0;
    while (ran < kThreads * kEach) ran += queue.Drain();  // drains while they post
    for (auto& p : posters) p.join();
    ran += queue.Drain();
    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_EQ(offThread.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(FrameActions, AnActionPostedWhileDrainingWaitsForTheNextDrain) {
    FrameActions queue;
    std::string order;
    queue.Post([&] {
        order += "a";
        queue.Post([&] { order += "c"; });
    });
    queue.Post([&] { order += "b"; });
    EXPECT_EQ(queue.Drain(), 2);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(queue.Drain(), 0);
}

TEST(FrameActions, EmptyActionsAreIgnoredAndClearDropsWhatHasNotRun) {
    FrameActions queue;
    queue.Post({});
    EXPECT_EQ(queue.Drain(), 0);
    bool ran = false;
    queue.Post([&] { ran = true; });
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0);
    EXPECT_FALSE(ran);
}

// Records, in its update, whether the action posted before the frame has already run.
class SeesActions : public Engine::Component {
  public:
    void Update(float) override { seenInUpdate.push_back(*ran); }
    bool* ran = nullptr;
    std::vector<bool> seenInUpdate;
};

TEST(FrameActions, TheRunDrainsOnceAFrameBeforeThePiecesUpdate) {
    Testing::HeadlessRun run;
    bool ran = false;
    auto& piece = run.rt.scenes.Active().CreateRoot("Piece").AddComponent<SeesActions>();
    piece.ran = &ran;
    run.rt.scenes.RegisterSelfUpdating(piece);
    std::thread([&] { run.rt.frameActions.Post([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);  // nothing runs between frames
    run.Frames(1);
    EXPECT_EQ(piece.seenInUpdate, std::vector<bool>{true});
}

}  // namespace
