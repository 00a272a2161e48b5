#pragma once
// Colour helpers: float arrays and RRGGBBAA hex strings.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Yamble::Core {

struct ColorExt {
    static std::array<float, 4> ToFloats(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }
    static Engine::Color SetAlpha(Engine::Color c, float a) {
        c.a = a;
        return c;
    }
    // A copy with as many of r, g, b, a as `values` holds written by index.
    static Engine::Color SetFloats(Engine::Color c, std::span<const float> values);

    // The four 8-bit channels as two upper-case hex digits each: "RRGGBBAA".
    static std::string ColorToHex(Engine::Color c);
    // "RRGGBB" or "RRGGBBAA" after every "0x" and "#" is taken out; none when fewer than six
    // hex digits lead the string.
    static std::optional<Engine::Color> HexToColor(std::string_view hex);
};

}  // namespace Yamble::Core
