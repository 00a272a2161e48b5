// Routines start when asked or awaited, hand back to the routine that awaits them, and end
// where they wait when their owner drops them.
#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>
#include <string>

#include "engine/core/Routine.h"

namespace {

// Suspends until the test resumes the routine by hand, like a request finishing.
struct Gate {
    std::coroutine_handle<> waiter;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { waiter = h; }
    void await_resume() const noexcept {}
};

struct Trace {
    std::string steps;
};

Engine::Routine Child(Gate& gate, Trace& trace) {
    trace.steps += "c";
    co_await gate;
    trace.steps += "C";
}

Engine::Routine Parent(Gate& gate, Trace& trace) {
    trace.steps += "p";
    co_await Child(gate, trace);
    trace.steps += "P";
}

Engine::Routine Throws() {
    throw std::runtime_error("bad");
    co_return;
}

Engine::Routine AwaitsThrowing(std::string& caught) {
    try {
        co_await Throws();
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

TEST(Routine, StartsOnceAndResumesItsAwaiter) {
    Gate gate;
    Trace trace;
    Engine::Routine r = Parent(gate, trace);
    EXPECT_EQ(trace.steps, "");
    r.Start();
    r.Start();
    EXPECT_EQ(trace.steps, "pc");
    EXPECT_FALSE(r.Done());
    gate.waiter.resume();
    EXPECT_EQ(trace.steps, "pcCP");
    EXPECT_TRUE(r.Done());
}

TEST(Routine, DroppedWhileWaitingEndsThere) {
    Gate gate;
    Trace trace;
    {
        Engine::Routine r = Parent(gate, trace);
        r.Start();
    }
    EXPECT_EQ(trace.steps, "pc");
}

TEST(Routine, AFailureReachesTheAwaitingRoutine) {
    std::string caught;
    Engine::Routine r = AwaitsThrowing(caught);
    r.Start();
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(caught, "bad");
    EXPECT_FALSE(r.Failure());
}

}  // namespace
