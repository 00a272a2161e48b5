#pragma once
// What every benchmark binary here reports besides times: allocations per frame, and ratios
// against a baseline measured in the same process (so machine load cancels out).
#include <benchmark/benchmark.h>

#include <vector>

namespace Bench {

// The "allocs_per_frame" counter: allocations per benchmark iteration.
void ReportAllocsPerFrame(benchmark::State& state, long allocs);

struct Ratio {
    const char* run;       // benchmark name, e.g. "BM_Render/500"
    const char* baseline;  // e.g. "BM_Render/0"
    const char* format;    // printf format with one %.2f for run time / baseline time
};

// Runs the binary's benchmarks and prints, after the table, every ratio whose two runs ran.
int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios);

}  // namespace Bench
