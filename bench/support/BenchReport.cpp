/*
 * Passes each report on to the library's display reporter while keeping what a closing summary
 * needs. RatioReporter stores one time per benchmark name as runs arrive and divides pairs of them
 * at the end.
 */
#include "BenchReport.h"

#include <map>
#include <string>

namespace Bench {

SummaryReporter::SummaryReporter() : m_display(benchmark::CreateDefaultDisplayReporter()) {}

bool SummaryReporter::ReportContext(const Context& context) {
    return m_display->ReportContext(context);
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) Collect(r);
    m_display->ReportRuns(runs);
}

void SummaryReporter::Finalize() {
    m_display->Finalize();
    const bool table = dynamic_cast<benchmark::ConsoleReporter*>(m_display) != nullptr;
    Summarise(table ? stdout : stderr);
}

namespace {

class RatioReporter : public SummaryReporter {
  public:
    explicit RatioReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

  protected:
    // The time is per iteration in the run's own unit, so both sides of a ratio must be registered
    // with the same Unit. A name reported twice keeps its later time.
    void Collect(const Run& r) override { m_times[r.benchmark_name()] = r.GetAdjustedRealTime(); }
    void Summarise(std::FILE* out) override {
        for (const Ratio& ratio : m_ratios) {
            const auto run = m_times.find(ratio.run);
            const auto base = m_times.find(ratio.baseline);
            // A benchmark filter can leave out either side, and a zero baseline cannot be divided
            // by. Times of 8 and 2 give 4.00.
            if (run == m_times.end() || base == m_times.end() || base->second <= 0) continue;
            std::fprintf(out, ratio.format, run->second / base->second);
            std::fprintf(out, "\n");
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
