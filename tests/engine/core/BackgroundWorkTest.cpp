// Work off the frame loop: a job runs on the worker, its routine resumes in Poll on the
// polling thread, and a dropped routine never leaves its job running on freed state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Routine.h"

namespace {

using namespace std::chrono_literals;

Engine::Routine Job(Engine::BackgroundWork& work, std::function<void()> fn,
                    std::thread::id& resumedOn) {
    co_await work.Run(std::move(fn));
    resumedOn = std::this_thread::get_id();
}

TEST(BackgroundWork, AJobRunsOnTheWorkerAndItsRoutineResumesInPoll) {
    Engine::BackgroundWork work;
    std::thread::id ranOn, resumedOn;
    Engine::Routine r = Job(
        work, [&] { ranOn = std::this_thread::get_id(); }, resumedOn);
    r.Start();
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(r.Done());  // only a poll resumes it
    for (int i = 0; i < 1000 && !r.Done(); ++i) {
        work.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(r.Done());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// The routine's frame holds what the job writes: dropping the routine waits for a running job
// and drops a queued one.
Engine::Routine Writes(Engine::BackgroundWork& work, std::atomic<int>& started,
                       std::atomic<int>& ran, std::chrono::milliseconds takes) {
    std::vector<int> frameState(64, 0);
    co_await work.Run([&] {
        ++started;
        std::this_thread::sleep_for(takes);
        frameState.assign(64, 1);
        ++ran;
    });
}

TEST(BackgroundWork, DroppingARoutineWaitsForItsRunningJobAndDropsAQueuedOne) {
    Engine::BackgroundWork work;
    std::atomic<int> started{0}, ran{0};
    {
        Engine::Routine running = Writes(work, started, ran, 50ms);
        Engine::Routine queued = Writes(work, started, ran, 0ms);
        running.Start();
        queued.Start();
        while (started == 0) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(ran, 1);  // the running job ended before its frame went
    std::this_thread::sleep_for(20ms);
    work.Poll();
    EXPECT_EQ(started, 1);  // the queued one never started
}

}  // namespace
