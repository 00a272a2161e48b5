/*
 * Turns one JSON text into a fixed list of damaged copies, and checks the shape of problem
 * messages. DamagesOf parses the text, walks it for a pointer to each value below the root, and
 * lays out light plans first. Only the plans picked within the budget go through Make, which
 * copies the document, applies one change and dumps it. Cuts work on the raw text, so they are
 * made even when it does not parse.
 */
#include "JsonDamage.h"

#include <algorithm>

namespace Robustness {

namespace {

using nlohmann::json;

// One of each kind a reader may not expect, plus the numbers that break narrowing.
const std::vector<std::pair<const char*, json>>& Replacements() {
    static const std::vector<std::pair<const char*, json>> values = {
        {"null", nullptr},
        {"true", true},
        {"zero", 0},
        {"fraction", 0.5},
        {"negative", -7},
        {"huge float", 1e300},
        {"huge negative", -1e300},
        {"huge integer", 9223372036854775807LL},
        {"huge unsigned", 18446744073709551615ULL},
        {"string", "x"},
        {"reference", "@Nowhere/At/All"},
        {"empty array", json::array()},
        {"short array", json::array({1})},
        {"long array", json::array({1, 2, 3, 4, 5})},
        {"array of strings", json::array({"a", "b"})},
        {"object", json::object({{"a", 1}})},
    };
    return values;
}

// Parents come before their children. The root itself is not listed, so a document that is a bare
// number or string gets only cuts.
void CollectPointers(const json& j, const json::json_pointer& at,
                     std::vector<json::json_pointer>& out) {
    if (j.is_object())
        for (auto& [key, value] : j.items()) {
            out.push_back(at / key);
            CollectPointers(value, at / key, out);
        }
    else if (j.is_array())
        for (std::size_t i = 0; i < j.size(); ++i) {
            out.push_back(at / i);
            CollectPointers(j[i], at / i, out);
        }
}

constexpr int kCuts = 24;
constexpr int kDelete = -1;

// One case before it is made: a value swapped (replacement index), a key deleted, or a cut.
struct Plan {
    const json::json_pointer* at = nullptr;  // null: a cut
    int change = 0;                          // replacement index, kDelete, or the cut number
};

Damage Make(const json& doc, const std::string& text, const Plan& plan) {
    if (!plan.at) {
        // Of 240 bytes, cut 1 keeps 10 and cut 23 keeps 230; cut 0 is the empty text, and no cut
        // keeps a non-empty text whole.
        const std::size_t at = text.size() * std::size_t(plan.change) / kCuts;
        return {"cut at byte " + std::to_string(at), text.substr(0, at)};
    }
    const json::json_pointer& p = *plan.at;
    json damaged = doc;
    if (plan.change != kDelete) {
        const auto& [name, value] = Replacements()[std::size_t(plan.change)];
        damaged.at(p) = value;
        return {p.to_string() + " = " + name, damaged.dump()};
    }
    json& parent = damaged.at(p.parent_pointer());
    if (parent.is_object())
        parent.erase(p.back());
    else
        parent.erase(std::size_t(std::stoull(p.back())));
    return {p.to_string() + " deleted", damaged.dump()};
}

}  // namespace

std::vector<Damage> DamagesOf(const std::string& text, std::size_t budget) {
    // No exceptions, and comments are allowed; a text that does not parse comes back discarded.
    const json doc = json::parse(text, nullptr, false, true);
    std::vector<json::json_pointer> pointers;
    if (!doc.is_discarded()) CollectPointers(doc, json::json_pointer(), pointers);
    std::vector<Plan> plans;
    for (const auto& p : pointers) {
        // A replacement equal to the value already there would be no damage, so it is left out.
        for (std::size_t r = 0; r < Replacements().size(); ++r)
            if (doc.at(p) != Replacements()[r].second) plans.push_back({&p, int(r)});
        plans.push_back({&p, kDelete});
    }
    for (int i = 0; i < kCuts; ++i) plans.push_back({nullptr, i});
    const std::size_t count = std::min(budget, plans.size());
    std::vector<Damage> out;
    // 1000 plans with a budget of 300 give plans 0, 3, 6, 10 and so on; a budget of 0 never
    // reaches the division.
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(Make(doc, text, plans[i * plans.size() / count]));
    return out;
}

bool IsWellFormedProblem(const std::string& problem, const std::string& file) {
    if (problem.rfind(file + ": ", 0) != 0) return false;
    std::size_t parts = 0;
    for (std::size_t start = file.size() + 2;;) {
        const std::size_t end = problem.find(": ", start);
        // For file "f", "f: a: b" has two parts and passes; "f: a" has one and "f: a: " ends in an
        // empty one, so both fail.
        if (end == start || start >= problem.size()) return false;
        ++parts;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return parts >= 2;
}

}  // namespace Robustness
