#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "yamble/tasks/YCoreExt.h"
#include "yamble/tasks/YTaskQueue.h"

using Yamble::Tasks::YTaskQueue;
using Task = YTaskQueue::Task;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Starts every batch at once, as a loader without a loading screen would.
class ImmediateQueue : public YTaskQueue {
  public:
    void Load(std::vector<Task> tasks) override {
        loaded.push_back(tasks.size());
        AddTasks(std::move(tasks));
    }
    std::vector<std::size_t> loaded;
};

struct QueueFixture : testing::Test {
    QueueFixture() {
        queue.Progress.Subscribe([this](const auto& p) {
            progress.push_back(p ? std::to_string(p->Cur) + "/" + std::to_string(p->Max) : "none");
        });
    }
    // Updates until `stop` holds or `limit` updates have run; returns how many ran.
    template <class F>
    int UpdateUntil(F&& stop, float dt = kDt, int limit = 1000) {
        int n = 0;
        while (n < limit && !stop()) {
            queue.UpdateSystem(dt);
            ++n;
        }
        return n;
    }
    Task Recording(std::string name, float startDelay = 0, float endDelay = 0) {
        return {[this, name] { calls.push_back(name); }, startDelay, endDelay};
    }

    ImmediateQueue queue;
    std::vector<std::string> progress;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(QueueFixture, ABatchReportsProgressPerTaskAndEndsIdle) {
    EXPECT_FALSE(queue.Progress.Value.has_value());
    EXPECT_FALSE(queue.IsBusy);
    queue.AddTasks({Recording("a"), Recording("b")});
    EXPECT_EQ(progress, std::vector<std::string>{"0/2"});
    EXPECT_TRUE(queue.IsBusy);

    EXPECT_EQ(UpdateUntil([&] { return calls.size() == 1; }), 3);
    EXPECT_EQ(progress, (std::vector<std::string>{"0/2", "1/2"}));
    EXPECT_TRUE(queue.IsBusy);

    EXPECT_EQ(UpdateUntil([&] { return calls.size() == 2; }), 3);
    EXPECT_EQ(progress, (std::vector<std::string>{"0/2", "1/2", "2/2"}));
    EXPECT_FALSE(queue.IsBusy);
    EXPECT_TRUE(queue.Progress.Value->IsFull());

    queue.UpdateSystem(kDt);  // idle: nothing more is reported
    EXPECT_EQ(progress.size(), 3u);
}

TEST_F(QueueFixture, TheCallbackRunsOnTheFirstUpdatePastBothDelays) {
    struct Case {
        float startDelay, endDelay, dt;
        int updates;  // including the one that creates the task's timer
        int slack;    // sums of 1/60 round either way
    };
    const std::vector<Case> cases = {
        {0, 0, kDt, 3, 0},
        {0.5f, 0.5f, 1.0f / 64, 67, 0},  // 33 + 33 steps: each phase must pass its length
        {0.5f, 0.5f, kDt, 62, 1},        // a little over a second at 60 frames per second
        {1, 0, 0.5f, 5, 0},              // 1.0 elapsed is not past 1: the phase ends at 1.5
        {0, 1, 0.5f, 5, 0},
        {0.2f, 0, 1, 3, 0},  // overshooting the start delay gains nothing
    };
    for (const Case& c : cases) {
        calls.clear();
        queue.AddTasks({Recording("t", c.startDelay, c.endDelay)});
        EXPECT_NEAR(UpdateUntil([&] { return !calls.empty(); }, c.dt), c.updates, c.slack)
            << c.startDelay << " + " << c.endDelay << " at " << c.dt;
    }
}

TEST_F(QueueFixture, AZeroDeltaNeverEndsAPhase) {
    queue.AddTasks({Recording("t")});
    UpdateUntil([] { return false; }, 0, 100);
    EXPECT_TRUE(calls.empty());
    queue.UpdateSystem(kDt);
    queue.UpdateSystem(kDt);
    EXPECT_EQ(calls, std::vector<std::string>{"t"});
}

TEST_F(QueueFixture, TheEndDelayDoesNotSeparateATaskFromTheNext) {
    queue.AddTasks({Recording("a", 0, 1), Recording("b", 0, 0)});
    const int first = UpdateUntil([&] { return calls.size() == 1; }, 0.5f);
    const int second = UpdateUntil([&] { return calls.size() == 2; }, 0.5f);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 3);  // b waits only for its own (zero) delays
}

TEST_F(QueueFixture, ABatchIsNeverMergedIntoARunningOne) {
    queue.AddTasks({Recording("a")});
    queue.AddTasks({Recording("late")});
    queue.AddTasks({});
    EXPECT_EQ(progress, std::vector<std::string>{"0/1"});

    queue.AddTasks({});  // empty: nothing to run, so not busy either
    UpdateUntil([&] { return !queue.IsBusy; });
    EXPECT_EQ(calls, std::vector<std::string>{"a"});

    // Handed in from a running task's callback: still refused.
    queue.AddTasks({{[&] { queue.AddTasks({Recording("nested")}); }, 0, 0}, Recording("b")});
    UpdateUntil([&] { return !queue.IsBusy; });
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    queue.AddTasks({Recording("next")});  // idle again: accepted
    UpdateUntil([&] { return !queue.IsBusy; });
    EXPECT_EQ(calls.back(), "next");
}

TEST(YCoreExt, LoadSceneRunsTheActionThenLoadsTheScene) {
    Testing::HeadlessRun run;
    ImmediateQueue queue;
    std::vector<std::string> seen;
    Yamble::Core::YCoreExt::LoadScene(queue, "NoSuchScene", [&] {
        seen.push_back(run.rt.log.Contains("NoSuchScene") ? "after load" : "before load");
    });
    EXPECT_EQ(queue.loaded, std::vector<std::size_t>{2});
    for (int i = 0; i < 6; ++i) queue.UpdateSystem(kDt);
    EXPECT_EQ(seen, std::vector<std::string>{"before load"});
    EXPECT_TRUE(run.rt.log.Contains("scene not found: NoSuchScene"));
    EXPECT_FALSE(queue.IsBusy);

    Yamble::Core::YCoreExt::LoadScene(queue, "Other");
    EXPECT_EQ(queue.loaded, (std::vector<std::size_t>{2, 1}));
}

// The loader lives on in the persistent scene: it runs the batch, the scene switches at the
// end of the frame its last task ran in, and it is idle in the new scene.
TEST(YCoreExt, ASceneChangeBatchEndsIdleInTheNewScene) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Start", R"({"format": 1, "objects": [{"name": "Loader"}]})"));
    Engine::SceneObject& loader = *run.rt.scenes.Active().Find("Loader");
    auto& queue = loader.AddComponent<ImmediateQueue>();
    run.rt.scenes.MarkPersistent(loader);
    Engine::Ref<YTaskQueue> alive(&queue);

    std::vector<std::string> seen;
    Yamble::Core::YCoreExt::LoadScene(queue, "Showcase",
                                      [&] { seen.push_back(run.rt.scenes.Active().Name()); });
    int frames = 0;
    while (frames < 20 && run.rt.scenes.Active().Name() != "Showcase") {
        queue.UpdateSystem(kDt);
        run.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 6);  // two tasks of three updates each
    EXPECT_EQ(seen, std::vector<std::string>{"Start"});
    ASSERT_TRUE(alive);
    EXPECT_FALSE(queue.IsBusy);
    EXPECT_TRUE(queue.Progress.Value->IsFull());
    EXPECT_TRUE(run.rt.log.Errors().empty()) << run.rt.log.Errors()[0];
}
