// The one-shot animation field: per frame over 10,000 running fades, against the same
// interpolations held bare in place and advanced with UpdateAutoLerp (the baseline, in this
// process). Allocations per frame must be 0 while they run.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace {

using Yamble::Tween::COneShot;
using Yamble::Tween::InterpolationFloat;
using Yamble::Tween::Timing;

constexpr int kCount = 10000;
constexpr int kWarmFrames = 120;
constexpr float kDt = 1.0f / 60;
constexpr float kDuration = 1e6f;  // none ends while measured

void BM_BareInterpolation(benchmark::State& state) {
    std::vector<std::optional<InterpolationFloat>> lerps(kCount);
    std::vector<float> sink(kCount);
    for (int i = 0; i < kCount; ++i) {
        lerps[i].emplace(Timing(kDuration), 0.0f, 1.0f, true);
        lerps[i]->OnLerp.Add([slot = &sink[i]](float v) { *slot = v; });
    }
    auto frame = [&] {
        for (auto& lerp : lerps) lerp->UpdateAutoLerp(kDt);
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

void BM_OneShot(benchmark::State& state) {
    std::vector<COneShot<InterpolationFloat>> fades(kCount);
    std::vector<float> sink(kCount);
    for (int i = 0; i < kCount; ++i)
        fades[i]
            .Start([] {}, Timing(kDuration), 0.0f, 1.0f, true)
            .OnLerp.Add([slot = &sink[i]](float v) { *slot = v; });
    auto frame = [&] {
        for (auto& fade : fades) fade.Update(kDt);
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

}  // namespace

BENCHMARK(BM_BareInterpolation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneShot)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_OneShot", "BM_BareInterpolation",
          "BM_OneShot: 10,000 running one-shots cost %.2fx the bare interpolations"}});
}
