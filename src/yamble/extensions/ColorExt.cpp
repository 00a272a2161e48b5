/*
 * Converts colours between float channels and hex text. ColorToHex sends each channel through
 * ToByte and looks up two digits, while HexToColor strips the prefixes, reads digit pairs with
 * HexByte and divides by 255. An unreadable digit travels up as -1 and ends as an empty optional.
 */
#include "yamble/extensions/ColorExt.h"

#include <algorithm>
#include <cmath>

namespace Yamble::Core {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte written by the two characters at `at`; -1 when they are not hex digits.
int HexByte(std::string_view s, std::size_t at) {
    // Both digits need the check: for "1G" the sum alone would give 16 - 1 = 15, which looks like
    // a valid byte.
    const int high = HexValue(s[at]), low = HexValue(s[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

std::string RemoveAll(std::string_view s, std::string_view what) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        // `what` must not be empty, or i would never advance.
        if (s.substr(i, what.size()) == what) {
            i += what.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

int ToByte(float channel) {
    // Clamping first keeps the result in 0 to 255, so both digit indexes in ColorToHex stay below
    // 16.
    return int(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Engine::Color ColorExt::SetFloats(Engine::Color c, std::span<const float> values) {
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    for (std::size_t i = 0; i < std::min<std::size_t>(values.size(), 4); ++i)
        *channels[i] = values[i];
    return c;
}

std::string ColorExt::ColorToHex(Engine::Color c) {
    std::string hex;
    for (float channel : ToFloats(c)) {
        const int byte = ToByte(channel);
        hex += kHexDigits[std::size_t(byte / 16)];
        hex += kHexDigits[std::size_t(byte % 16)];
    }
    return hex;
}

std::optional<Engine::Color> ColorExt::HexToColor(std::string_view hex) {
    const std::string digits = RemoveAll(RemoveAll(hex, "0x"), "#");
    if (digits.size() < 6) return std::nullopt;
    const int r = HexByte(digits, 0), g = HexByte(digits, 2), b = HexByte(digits, 4);
    // Only a length of exactly 8 supplies alpha; with 6, 7 or more than 8 characters the colour is
    // opaque and the rest is ignored.
    const int a = digits.size() == 8 ? HexByte(digits, 6) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
    return Engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace Yamble::Core
