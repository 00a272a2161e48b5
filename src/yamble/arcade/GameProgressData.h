#pragma once
// What the arcade keeps across runs: one compact JSON object, {"highScore":N}.
#include <cstdint>

namespace Yamble::ArcadeShooting {

struct GameProgressData {
    std::int32_t highScore = 0;

    template <class F>
    static void JsonMembers(F& f) {
        f.Member("highScore", &GameProgressData::highScore);
    }
};

}  // namespace Yamble::ArcadeShooting
