#include "yamble/extensions/IntExt.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace Yamble::Core {

int IntExt::GetNearestPointi(int candidate, const std::vector<int>& list) {
    if (list.empty()) return candidate;
    auto distance = [&](int v) { return std::llabs(std::int64_t(v) - candidate); };
    int nearest = list.front();
    for (int v : list)
        if (distance(v) < distance(nearest)) nearest = v;
    return nearest;
}

std::string IntExt::SecToString(int sec) {
    const int minutes = (sec % 3600) / 60;
    const int seconds = sec % 60;
    // Two digits after the sign, as a "00" pattern prints negative values.
    const int shown = std::abs(seconds);
    return std::to_string(minutes) + ":" + (seconds < 0 ? "-" : "") + (shown < 10 ? "0" : "") +
           std::to_string(shown);
}

bool IntExt::IsPowerOfTwo(int x) {
    return std::popcount(std::uint32_t(x)) == 1;
}

int IntExt::PrevPowerOfTwo(int v) {
    // Unsigned so that stepping below the lowest int wraps instead of overflowing.
    std::uint32_t u = std::uint32_t(v);
    while (std::popcount(u) == 1) --u;
    return int(std::bit_floor(u));
}

}  // namespace Yamble::Core
