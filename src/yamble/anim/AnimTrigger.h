#pragma once
// Chains animations: when one of `ids` is asked for (start trigger) or has ended (end
// trigger), one of `animId` plays.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Yamble::Anim {

class AnimTrigger {
  public:
    std::vector<std::string> ids;
    std::vector<std::string> animId;

    bool Names(std::string_view id) const;
    // A random entry of animId, trimmed; none when the list is empty.
    std::optional<std::string> PickRandom() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("ids", &AnimTrigger::ids);
        f.Field("animId", &AnimTrigger::animId);
    }
};

}  // namespace Yamble::Anim
