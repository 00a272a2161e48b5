#pragma once
// Each timed frame's duration after the first `skip` (the warm-up), kept in room reserved up
// front so timing allocates nothing; their median once the run is over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace Bench {

class FrameTimes {
  public:
    static constexpr std::size_t kKept = 1 << 18;  // frames kept for the median

    explicit FrameTimes(int skip) : m_skip(skip) { m_seconds.reserve(kKept); }
    template <class F>
    void Time(F& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (m_skip > 0)
            --m_skip;
        else if (m_seconds.size() < kKept)
            m_seconds.push_back(took.count());
    }
    const double* data() const { return m_seconds.data(); }
    void ReportMedian(benchmark::State& state) {
        if (m_seconds.empty()) return;
        auto mid = m_seconds.begin() + std::ptrdiff_t(m_seconds.size() / 2);
        std::nth_element(m_seconds.begin(), mid, m_seconds.end());
        state.counters["median_us"] = *mid * 1e6;
    }

  private:
    int m_skip;
    std::vector<double> m_seconds;
};

}  // namespace Bench
