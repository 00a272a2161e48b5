/*
 * Checks the conversions between Color and hex strings in both directions, and the helpers that
 * overwrite channels from floats. The hex tests run tables of inputs through HexToColor and
 * ColorToHex, then join the two in a round trip. The calls work on plain values, so the tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "yamble/extensions/ColorExt.h"

using Engine::Color;
using Yamble::Core::ColorExt;

namespace {

// A channel read from a byte is a float quotient such as 51 / 255, which need not have the same
// bits as the literal 0.2f, so channels are compared within 1e-6.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

}  // namespace

TEST(ColorExt, HexToColorReadsRgbAndOptionalAlpha) {
    struct Case {
        const char* hex;
        Color expected;
    };
    const std::vector<Case> cases = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"0x00FF00", {0, 1, 0, 1}},
        {"00ff00", {0, 1, 0, 1}},
        {"#0x3366CC", {0.2f, 0.4f, 0.8f, 1}},
        {"#3366CC0", {0.2f, 0.4f, 0.8f, 1}},     // seven characters: alpha stays opaque
        {"#3366CC00FF", {0.2f, 0.4f, 0.8f, 1}},  // only exactly eight carry alpha
        {"#3366CC00", {0.2f, 0.4f, 0.8f, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<Color> color = ColorExt::HexToColor(c.hex);
        // Stops the test on an empty result, because the next line dereferences the optional.
        ASSERT_TRUE(color.has_value()) << c.hex;
        ExpectColor(*color, c.expected, c.hex);
    }
}

TEST(ColorExt, HexToColorRefusesWhatIsNotSixHexDigits) {
    // The prefix is matched in lower case only, so 0XFF0000 fails at its X. FF0000Z1 has six good
    // digits, yet the bad alpha pair refuses the whole string.
    for (const char* hex : {"", "#", "#FFF", "0xFFFFF", "GG0000", "FF 000", "0XFF0000", "FF0000Z1"})
        EXPECT_EQ(ColorExt::HexToColor(hex), std::nullopt) << hex;
}

TEST(ColorExt, ColorToHexWritesRoundedUpperCaseChannels) {
    struct Case {
        Color colour;
        const char* expected;
    };
    // Rounding shows in the third row: 0.5 * 255 = 127.5 becomes 128, written 80, where truncation
    // would give 7F.
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, "FFFFFFFF"},
        {{0, 0, 0, 0}, "00000000"},
        {{1, 0, 0.5f, 128 / 255.0f}, "FF008080"},
        {{2, -1, 0.2f, 1}, "FF0033FF"},  // out-of-range channels are clamped
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExt::ColorToHex(c.colour), c.expected);

    // These channels fall on whole bytes (51, 153, 153, 102), so rounding loses nothing on the way
    // through the string.
    const Color teal{0.2f, 0.6f, 0.6f, 0.4f};
    ExpectColor(*ColorExt::HexToColor(ColorExt::ColorToHex(teal)), teal, "round trip");
}

TEST(ColorExt, FloatsWriteByIndexAndKeepTheRest) {
    const Color base{0.1f, 0.2f, 0.3f, 0.4f};
    const float one[] = {0.9f};
    const float five[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    // The list length decides how many channels change: one float touches r alone, a fifth float
    // is ignored, and an empty list returns the base.
    EXPECT_EQ(ColorExt::SetFloats(base, one), (Color{0.9f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ColorExt::SetFloats(base, five), (Color{0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(ColorExt::SetFloats(base, {}), base);
    EXPECT_EQ(ColorExt::ToFloats(base), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ColorExt::SetAlpha(base, 1), (Color{0.1f, 0.2f, 0.3f, 1}));
}
