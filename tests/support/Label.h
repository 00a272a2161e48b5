#pragma once
// A call record such as "a1": a prefix and a number. It appends to the prefix because
// `"a" + std::to_string(1)` (operator+ on a literal and a temporary) draws a false
// -Wrestrict from GCC 12 at -O3 once inlined into a std::function.
#include <string>
#include <string_view>

namespace Testing {

template <class T>
std::string Label(std::string_view prefix, T value) {
    std::string s(prefix);
    s += std::to_string(value);
    return s;
}

}  // namespace Testing
