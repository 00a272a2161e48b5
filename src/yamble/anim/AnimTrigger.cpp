/*
 * Looks up an id among a trigger's ids and draws the animation to play next.
 */
#include "yamble/anim/AnimTrigger.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Anim {

namespace {
std::string Trim(std::string_view s) {
    // The range from tab to carriage return also covers newline, vertical tab and form feed.
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return std::string(s);
}
}  // namespace

// Exact match: ids are not trimmed here, unlike the picked entry.
bool AnimTrigger::Names(std::string_view id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<std::string> AnimTrigger::PickRandom() const {
    if (animId.empty()) return std::nullopt;
    const int i = Core::MathExtensions::GetRandom().RangeInt(0, int(animId.size()));
    return Trim(animId[std::size_t(i)]);
}

}  // namespace Yamble::Anim
