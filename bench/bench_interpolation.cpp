// Easing and interpolation cost: ns per CEasings::GetEasing call for every easing number, and
// ns per InterpolationFloat update over 10,000 running interpolations, next to tweeny's
// tween<float> doing the same work in this binary (the baseline). Allocations per frame must
// stay 0 once running.
// tweeny's headers use std::int32_t without including <cstdint>...
#include <cstdint>
// ...so tweeny comes after it.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "yamble/tween/easing/CEasings.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace {

using Yamble::Tween::CEasings;
using Yamble::Tween::Easing;
using Yamble::Tween::InterpolationFloat;
using Yamble::Tween::Timing;

constexpr int kCount = 10000;  // running interpolations per frame
constexpr int kWarmFrames = 240;
constexpr float kDt = 1.0f / 60;
constexpr std::int32_t kDtMs = 16;
constexpr int kProgressBatch = 256;  // progress values per GetEasing iteration

const char* const kEasingNames[] = {
    "Linear",      "InQuad",    "OutQuad",    "InOutQuad", "InCubic",    "OutCubic",  "InOutCubic",
    "InQuart",     "OutQuart",  "InOutQuart", "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
    "OutCirc",     "InOutCirc", "InQuint",    "OutQuint",  "InOutQuint", "InBounce",  "OutBounce",
    "InOutBounce", "InBack",    "OutBack",    "InOutBack",
};

// Durations spread over 1..3 s so passes end and restart on different frames.
float DurationOf(int i) {
    return 1.0f + float(i % 200) * 0.01f;
}

// The easing of both sides in the interpolation benchmarks: 0 linear, 1 quadratic out.
Easing OurEasing(std::int64_t arg) {
    return arg == 0 ? Easing::Linear : Easing::OutQuad;
}

void BM_GetEasing(benchmark::State& state) {
    const Easing easing = Easing(state.range(0));
    std::array<float, kProgressBatch> ts{};
    for (int i = 0; i < kProgressBatch; ++i) ts[i] = float(i) / float(kProgressBatch - 1);
    for (auto _ : state) {
        for (float t : ts) benchmark::DoNotOptimize(CEasings::GetEasing(t, easing));
    }
    state.SetLabel(kEasingNames[state.range(0)]);
}

// Owners keep their interpolations in place in a field; here one array of such fields.
using OurFloats = std::vector<std::optional<InterpolationFloat>>;

OurFloats MakeOurs(Easing easing) {
    OurFloats lerps(kCount);
    for (int i = 0; i < kCount; ++i)
        lerps[i].emplace(Timing(DurationOf(i), 0, easing, -1), 0.0f, 100.0f, true);
    // Stagger the phases so restarts are spread over the frames.
    for (int i = 0; i < kCount; ++i) lerps[i]->Update(float(i % 97) * kDt);
    return lerps;
}

using TweenyFloat = tweeny::tween<float>;

std::vector<TweenyFloat> MakeTweeny(std::int64_t arg) {
    std::vector<TweenyFloat> tweens;
    tweens.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        auto t = tweeny::from(0.0f).to(100.0f).during(std::uint32_t(DurationOf(i) * 1000));
        if (arg != 0) t.via(tweeny::easing::quadraticOut);
        t.step(std::int32_t(i % 97) * kDtMs);
        tweens.push_back(std::move(t));
    }
    return tweens;
}

// tweeny stops at its end; starting it over matches our endless repeat.
float StepTweeny(TweenyFloat& t) {
    if (t.progress() >= 1.0f) t.seek(0.0f, true);
    return t.step(kDtMs);
}

// The blend of every interpolation, read back by its owner.
void BM_InterpolationFloatUpdate(benchmark::State& state) {
    OurFloats lerps = MakeOurs(OurEasing(state.range(0)));
    std::vector<float> sink(kCount);
    auto frame = [&] {
        float* out = sink.data();
        for (std::optional<InterpolationFloat>& lerp : lerps) {
            lerp->Update(kDt);
            *out++ = lerp->Lerp();
        }
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

void BM_TweenyStep(benchmark::State& state) {
    std::vector<TweenyFloat> tweens = MakeTweeny(state.range(0));
    std::vector<float> sink(kCount);
    auto frame = [&] {
        float* out = sink.data();
        for (TweenyFloat& t : tweens) *out++ = StepTweeny(t);
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

// The same, with the blend handed to a subscriber the way owners usually apply it.
void BM_InterpolationFloatAutoLerp(benchmark::State& state) {
    OurFloats lerps = MakeOurs(OurEasing(state.range(0)));
    std::vector<float> sink(kCount);
    for (int i = 0; i < kCount; ++i)
        lerps[i]->OnLerp.Add([slot = &sink[i]](float v) { *slot = v; });
    auto frame = [&] {
        for (std::optional<InterpolationFloat>& lerp : lerps) lerp->UpdateAutoLerp(kDt);
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

void BM_TweenyStepCallback(benchmark::State& state) {
    std::vector<TweenyFloat> tweens = MakeTweeny(state.range(0));
    std::vector<float> sink(kCount);
    for (int i = 0; i < kCount; ++i)
        tweens[i].onStep([slot = &sink[i]](float v) {
            *slot = v;
            return false;  // stay subscribed
        });
    auto frame = [&] {
        for (TweenyFloat& t : tweens) StepTweeny(t);
    };
    Bench::MeasureFrames(state, frame, sink, kWarmFrames);
}

// The fastest repetition is the least disturbed by other work on the machine.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

}  // namespace

BENCHMARK(BM_GetEasing)->DenseRange(0, 24)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_InterpolationFloatUpdate)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_TweenyStep)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_InterpolationFloatAutoLerp)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(BM_TweenyStepCallback)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

namespace {

// After the runs: ns per easing call, and ns per interpolation step against tweeny.
class InterpolationReporter : public Bench::SummaryReporter {
  protected:
    // With --benchmark_repetitions the fastest repetition stands for a benchmark, else its
    // one run.
    void Collect(const Run& r) override {
        if (r.error_occurred) return;
        const std::string name = r.run_name.str();
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min") {
            m_ns[name] = NsPerIteration(r);
            m_fromMin[name] = true;
        } else if (r.run_type == Run::RT_Iteration && !m_fromMin[name]) {
            m_ns[name] = NsPerIteration(r);
        }
    }

    void Summarise(std::FILE* out) override {
        std::fprintf(out, "\nns per CEasings::GetEasing call:\n");
        for (int n = 0; n <= 24; ++n) {
            auto it = m_ns.find("BM_GetEasing/" + std::to_string(n));
            if (it != m_ns.end())
                std::fprintf(out, "  %2d %-12s %6.2f\n", n, kEasingNames[n],
                             it->second / kProgressBatch);
        }
        std::fprintf(out, "\nns per step over %d running interpolations (ours / tweeny):\n",
                     kCount);
        Compare(out, "update + Lerp", "BM_InterpolationFloatUpdate", "BM_TweenyStep");
        Compare(out, "UpdateAutoLerp -> OnLerp", "BM_InterpolationFloatAutoLerp",
                "BM_TweenyStepCallback");
    }

  private:
    static double NsPerIteration(const Run& r) {
        return r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
    }

    void Compare(std::FILE* out, const char* what, const std::string& ours,
                 const std::string& theirs) {
        for (const char* arg : {"0", "1"}) {
            auto a = m_ns.find(ours + "/" + arg);
            auto b = m_ns.find(theirs + "/" + arg);
            if (a == m_ns.end() || b == m_ns.end() || b->second <= 0) continue;
            std::fprintf(out, "  %-26s %-8s ours %6.2f  tweeny %6.2f  ratio %.2f\n", what,
                         arg[0] == '0' ? "linear" : "quad-out", a->second / kCount,
                         b->second / kCount, a->second / b->second);
        }
    }

    std::map<std::string, double> m_ns;
    std::map<std::string, bool> m_fromMin;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    InterpolationReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
