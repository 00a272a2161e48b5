#pragma once
// Random draws and clamping shared by the other extension groups. Every draw goes through
// the run's seedable generator, so a seeded run repeats exactly.
#include <span>
#include <vector>

namespace Engine {
class Random;
}

namespace Yamble::Core {

struct MathExtensions {
    // The run's generator; outside a run (tools, plain unit tests) a process-wide one.
    static Engine::Random& GetRandom();

    // `count` integers in [min, max), repeats allowed.
    static std::vector<int> GetRandomValue(int min, int max, int count);
    // `count` distinct integers in [min, max) that are not in `exclusions`, in draw order.
    // `count` is first clamped to [0, max]; asking for more than the range holds after the
    // exclusions yields only as many as it holds.
    static std::vector<int> GetUniqueRandomValue(int min, int max, int count,
                                                 std::span<const int> exclusions = {});
    static std::vector<int> GetUniqueRandomValueArr(int min, int max, int count,
                                                    std::span<const int> exclusions = {}) {
        return GetUniqueRandomValue(min, max, count, exclusions);
    }

    // By the type's ordering: lower below it, upper above it.
    template <class T>
    static T Clamp(const T& v, const T& lower, const T& upper) {
        if (v < lower) return lower;
        if (v <= upper) return v;
        return upper;
    }
};

}  // namespace Yamble::Core
