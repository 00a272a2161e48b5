#pragma once
// Systematic damage to designer and saved JSON: every value swapped for values of the other
// JSON kinds, every key deleted, the text cut short. Cases come in a fixed order, so a
// failure names the same case on every run.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Robustness {

struct Damage {
    std::string label;  // what was done where, for failure messages
    std::string text;
};

// At most `budget` cases, picked at an even stride when there are more.
std::vector<Damage> DamagesOf(const std::string& text, std::size_t budget);

// "file: object path: problem" or "file: object path: field: problem", no part empty.
bool IsWellFormedProblem(const std::string& problem, const std::string& file);

}  // namespace Robustness
