// The hand-over queue's cost per frame: drained empty (every frame of a run pays this), and
// delivering one callback posted from another thread, against a bare std::function call (the
// baseline, in this process). Allocations per frame must be 0 when empty.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "engine/core/FrameActions.h"

namespace {

constexpr int kWarmFrames = 120;

void BM_BareCall(benchmark::State& state) {
    std::vector<int> sink(1);
    std::function<void()> call = [&] { ++sink[0]; };
    auto frame = [&] { call(); };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

void BM_DrainEmpty(benchmark::State& state) {
    Engine::FrameActions queue;
    std::vector<int> sink(1);
    auto frame = [&] { sink[0] += queue.Drain(); };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

// Post and drain on one thread: the lock is then uncontended, as it is in a run, where the
// network posts a few callbacks a minute.
void BM_DeliverOne(benchmark::State& state) {
    Engine::FrameActions queue;
    std::vector<int> sink(1);
    auto frame = [&] {
        queue.Post([&sink] { ++sink[0]; });
        queue.Drain();
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

}  // namespace

BENCHMARK(BM_BareCall)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DrainEmpty)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DeliverOne)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_DrainEmpty", "BM_BareCall", "BM_DrainEmpty: an empty frame costs %.2fx a bare call"},
         {"BM_DeliverOne", "BM_BareCall",
          "BM_DeliverOne: one callback handed over costs %.2fx a bare call"}});
}
