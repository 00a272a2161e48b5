#pragma once
// Picture bodies for the tests of what downloads: a plain PNG, and a small PNG whose header
// declares 20000 x 20000 pixels (with a valid header checksum), which must never be decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"

namespace TestSupport {

inline std::string Png(int w, int h, unsigned char shade = 200) {
    Engine::Texture t{w, h, std::vector<unsigned char>(std::size_t(w) * h * 4, shade)};
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_TRUE(Engine::EncodePng(t, bytes, error)) << error;
    return {bytes.begin(), bytes.end()};
}

inline unsigned Crc32(const std::string& s, std::size_t from, std::size_t n) {
    unsigned crc = 0xffffffffu;
    for (std::size_t i = from; i < from + n; ++i) {
        crc ^= static_cast<unsigned char>(s[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string DecompressionBomb() {
    std::string png = Png(1, 1);
    const auto put = [&](std::size_t at, unsigned v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    };
    put(16, 20000);
    put(20, 20000);
    put(29, Crc32(png, 12, 17));
    return png;
}

}  // namespace TestSupport
