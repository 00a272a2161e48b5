#pragma once
// Number helpers for ints: ranges, clock strings and powers of two.
#include <string>
#include <vector>

namespace Yamble::Core {

struct IntExt {
    // The element nearest to candidate, the earlier one on a tie; candidate itself for an
    // empty list.
    static int GetNearestPointi(int candidate, const std::vector<int>& list);
    static int Flip(int i) { return -i; }
    static bool IsWithin(int v, int lower, int upper) { return lower <= v && v <= upper; }
    // "m:ss" of the seconds within the hour: 75 -> "1:15", 3725 -> "2:05".
    static std::string SecToString(int sec);
    // Exactly one bit of the 32-bit pattern is set.
    static bool IsPowerOfTwo(int x);
    // The highest set bit below v when v is a power of two, else of v: 9 -> 8, 8 -> 4, 1 -> 0.
    static int PrevPowerOfTwo(int v);
};

}  // namespace Yamble::Core
