#include "BenchReport.h"

#include <cstdio>
#include <map>
#include <string>

namespace Bench {

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : m_ratios) {
            const auto run = m_times.find(ratio.run);
            const auto base = m_times.find(ratio.baseline);
            if (run == m_times.end() || base == m_times.end() || base->second <= 0) continue;
            std::printf(ratio.format, run->second / base->second);
            std::printf("\n");
        }
    }

  private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_times;
};

}  // namespace

void ReportAllocsPerFrame(benchmark::State& state, long allocs) {
    state.counters["allocs_per_frame"] = double(allocs) / double(state.iterations());
}

int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
