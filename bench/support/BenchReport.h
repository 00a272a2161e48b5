#pragma once
// What every benchmark binary here reports besides times: allocations per frame, and ratios
// against a baseline measured in the same process (so machine load cancels out).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "AllocCounter.h"

namespace Bench {

// The "allocs_per_frame" counter: allocations per benchmark iteration.
void ReportAllocsPerFrame(benchmark::State& state, long allocs);

// Warms up with `warmFrames` calls of `frame`, then times it with its results kept alive in
// `sink`, counting allocations per frame.
template <class F, class Sink>
void MeasureFrames(benchmark::State& state, F& frame, Sink& sink, int warmFrames) {
    for (int i = 0; i < warmFrames; ++i) frame();
    const long before = AllocationCount();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(sink.data());
    }
    ReportAllocsPerFrame(state, AllocationCount() - before);
}

// Shows the runs the way the harness's flags ask (--benchmark_format, --benchmark_color, ...;
// the library itself writes --benchmark_out) and prints a summary of its own once they are
// done: below the console table, or on stderr when the display is JSON or CSV, so that
// stays machine-readable. Make it after benchmark::Initialize, which reads the flags.
class SummaryReporter : public benchmark::BenchmarkReporter {
  public:
    SummaryReporter();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  protected:
    virtual void Collect(const Run& run) = 0;
    virtual void Summarise(std::FILE* out) = 0;

  private:
    benchmark::BenchmarkReporter* m_display;  // the library's own, alive for the whole run
};

struct Ratio {
    const char* run;       // benchmark name, e.g. "BM_Render/500"
    const char* baseline;  // e.g. "BM_Render/0"
    const char* format;    // printf format with one %.2f for run time / baseline time
};

// Runs the binary's benchmarks and prints, after them, every ratio whose two runs ran.
int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

}  // namespace Bench
