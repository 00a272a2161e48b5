#pragma once
// A name such as "_1" or "[3]": a prefix, a number and an optional suffix. It appends to the
// prefix because `"_" + std::to_string(1)` (operator+ on a literal and a temporary) draws a
// false -Wrestrict from GCC 12 at -O3 once inlined.
#include <string>
#include <string_view>

namespace Engine {

template <class T>
std::string Label(std::string_view prefix, T value, std::string_view suffix = {}) {
    std::string s(prefix);
    s += std::to_string(value);
    s += suffix;
    return s;
}

}  // namespace Engine
