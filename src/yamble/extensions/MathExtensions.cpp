/*
 * Chooses the generator for random draws and builds lists of random integers from it. Both list
 * functions fetch it through GetRandom, so they advance the same sequence as other callers.
 */
#include "yamble/extensions/MathExtensions.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/Runtime.h"

namespace Yamble::Core {

Engine::Random& MathExtensions::GetRandom() {
    if (Engine::Runtime::Exists()) return Engine::Runtime::Current().random;
    // Created on the first call without a run and then kept, so later calls continue its sequence.
    static Engine::Random outsideRun;
    return outsideRun;
}

std::vector<int> MathExtensions::GetRandomValue(int min, int max, int count) {
    Engine::Random& random = GetRandom();
    std::vector<int> values;
    // A negative count would turn into a huge size here.
    values.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) values.push_back(random.RangeInt(min, max));
    return values;
}

std::vector<int> MathExtensions::GetUniqueRandomValue(int min, int max, int count,
                                                      std::span<const int> exclusions) {
    auto excluded = [&](int v) {
        return std::find(exclusions.begin(), exclusions.end(), v) != exclusions.end();
    };
    // Without this bound an impossible request would draw forever.
    std::vector<int> inRange;
    // Only exclusions inside the range reduce what can be drawn, and duplicates count once: for 0
    // to 5 with exclusions 1, 1, 9, one value is lost and 4 remain.
    for (int v : exclusions)
        if (v >= min && v < max) inRange.push_back(v);
    std::sort(inRange.begin(), inRange.end());
    const auto distinct = std::unique(inRange.begin(), inRange.end()) - inRange.begin();
    // Widened to 64 bits because max - min can overflow an int.
    const std::int64_t span = max > min ? std::int64_t(max) - min : 0;
    const std::int64_t available = span - distinct;
    count = int(std::clamp<std::int64_t>(Clamp(count, 0, max), 0, available));

    Engine::Random& random = GetRandom();
    std::vector<int> kept;
    kept.reserve(std::size_t(count));
    while (int(kept.size()) < count) {
        const int v = random.RangeInt(min, max);
        if (!excluded(v) && std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
    }
    return kept;
}

}  // namespace Yamble::Core
