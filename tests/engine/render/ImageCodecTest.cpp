// Pictures from bytes: the fixtures decode whole, and each kind of damage fails at once with
// its reason and an empty texture. A PNG whose bKGD length grew from 6 to 65542 made the
// decoder loop for ever.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Feeds the decoder damaged copies of sound pictures and expects a refusal with the right reason,
// then checks that whole pictures decode to known pixels. A Case makes its bytes when its test
// runs, mostly by reading a fixture and altering the copy in memory through Changed or PngSized.
// The helpers for big-endian numbers, chunks and checksums let an edit hit one field and leave the
// rest valid. The paths are relative, so the tests depend on the working directory.
const char* const kTinyPng = "tests/engine/render/fixtures/tiny.png";       // 4 x 3, with bKGD
const char* const kHalvesJpeg = "tests/engine/render/fixtures/halves.jpg";  // 32 x 16
const char* const kProgressiveJpeg = "tests/engine/render/fixtures/halves-progressive.jpg";

Bytes ReadBytes(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table.
std::uint32_t Crc32(const unsigned char* p, std::size_t n) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The top byte is widened to unsigned before the shift; as a promoted signed int, 24 places could
// overflow it.
std::uint32_t ReadBe32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
           std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void WriteBe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = (v >> (24 - 8 * i)) & 0xff;
}

// Where the chunk of that type starts (its length field).
std::size_t ChunkAt(const Bytes& png, const char* type) {
    // Chunks begin after the 8-byte signature. Each has 4 bytes of length, 4 of type, the data and
    // 4 of checksum, so the next one lies 12 plus the length further on.
    for (std::size_t at = 8; at + 8 <= png.size(); at += 12 + ReadBe32(png, at))
        if (std::equal(type, type + 4, png.begin() + std::ptrdiff_t(at) + 4)) return at;
    ADD_FAILURE() << "no " << type << " chunk";
    // The first chunk's position, so that the caller still has an offset after the failure is
    // recorded.
    return 8;
}

// A header of another size that is otherwise sound: its checksum is made to match.
Bytes PngSized(std::uint32_t w, std::uint32_t h) {
    Bytes png = ReadBytes(kTinyPng);
    WriteBe32(png, 16, w);
    WriteBe32(png, 20, h);
    // The checksum covers the type at offset 12 and the 13 header bytes, 17 in all, and so is
    // stored at 12 + 17 = 29. Without this the case would fail on the checksum and not on the
    // size.
    WriteBe32(png, 29, Crc32(&png[12], 17));
    return png;
}

struct Case {
    const char* name;
    // A function, so that the fixtures are read when the test runs and not while static objects
    // are being set up.
    std::function<Bytes()> make;
    const char* reason;  // a fragment of the error
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

Bytes Changed(const char* file, const std::function<void(Bytes&)>& change) {
    Bytes b = ReadBytes(file);
    change(b);
    return b;
}

// Offsets count from a chunk's length field: +1 is the length byte worth 65536, which turns 6 into
// 65542, and data starts at +8. The size cases sit just past their limits: 8193 is one over the
// side limit, while 4097 x 4096 keeps both sides legal but needs 64 MiB and 16 KiB at four bytes a
// pixel.
const Case kCases[] = {
    {"BkgdLengthGrownTo65542",
     [] { return Changed(kTinyPng, [](Bytes& b) { b[ChunkAt(b, "bKGD") + 1] ^= 0x01; }); },
     "a chunk length runs past the end"},
    {"BitFlippedInBkgd",
     [] { return Changed(kTinyPng, [](Bytes& b) { b[ChunkAt(b, "bKGD") + 9] ^= 0x10; }); },
     "checksum"},
    {"BitFlippedInIhdrWidth", [] { return Changed(kTinyPng, [](Bytes& b) { b[19] ^= 0x02; }); },
     "checksum"},
    {"BitFlippedInIdat",
     [] { return Changed(kTinyPng, [](Bytes& b) { b[ChunkAt(b, "IDAT") + 12] ^= 0x80; }); },
     "damaged PNG"},
    {"IdatChecksumFlipped",
     [] {
         return Changed(kTinyPng, [](Bytes& b) {
             const std::size_t idat = ChunkAt(b, "IDAT");
             // Skips length and type (8) and the data to reach the checksum, then takes its last
             // byte.
             b[idat + 8 + ReadBe32(b, idat) + 3] ^= 0x01;
         });
     },
     "checksum"},
    {"IendChecksumFlipped", [] { return Changed(kTinyPng, [](Bytes& b) { b.back() ^= 0x04; }); },
     "checksum"},
    {"IdatLengthZero",
     [] { return Changed(kTinyPng, [](Bytes& b) { WriteBe32(b, ChunkAt(b, "IDAT"), 0); }); },
     "damaged PNG"},
    {"PngCutInsideIdat",
     [] { return Changed(kTinyPng, [](Bytes& b) { b.resize(ChunkAt(b, "IDAT") + 14); }); },
     "ends inside a chunk"},
    {"PngWiderThanTheLimit", [] { return PngSized(8193, 1); }, "more than 8192 on a side"},
    {"PngLargerThanTheDecodedLimit", [] { return PngSized(4097, 4096); }, "MiB decoded"},
    {"PngOfZeroWidth", [] { return PngSized(0, 3); }, "PNG"},
    {"JpegCutShort", [] { return Changed(kHalvesJpeg, [](Bytes& b) { b.resize(b.size() / 2); }); },
     "damaged JPEG"},
    {"JpegWithoutItsFrame", [] { return Changed(kHalvesJpeg, [](Bytes& b) { b.resize(20); }); },
     "damaged JPEG"},
    {"JpegWiderThanTheLimit",
     [] {
         return Changed(kHalvesJpeg, [](Bytes& b) {
             for (std::size_t i = 0; i + 9 < b.size(); ++i)
                 if (b[i] == 0xff && b[i + 1] == 0xc0) {  // the frame header: width 9000
                     // After the two marker bytes come 2 of length, 1 of precision and 2 of
                     // height, so the width is at +7 and +8; 0x2328 is 9000.
                     b[i + 7] = 0x23;
                     b[i + 8] = 0x28;
                 }
         });
     },
     "more than 8192 on a side"},
    {"NoBytes", [] { return Bytes(); }, "no bytes"},
    {"Garbage", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}; }, "not a PNG or JPEG"},
};

class DamagedPicture : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(DamagedPicture, FailsWithItsReasonAndNoPixels) {
    const Bytes bytes = GetParam().make();
    Engine::Texture texture;
    std::string error;
    EXPECT_FALSE(Engine::DecodeImage(bytes, texture, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    // A decoder that fails partway, as with the JPEG cut in half, must not leave its size or
    // finished rows behind.
    EXPECT_EQ(texture.width, 0);
    EXPECT_TRUE(texture.rgba.empty());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ImageCodec, DamagedPicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(ImageCodec, PngDecodesToExactStraightAlphaAndEncodesBack) {
    Engine::Texture texture;
    std::string error;
    ASSERT_TRUE(Engine::DecodeImage(ReadBytes(kTinyPng), texture, error)) << error;
    EXPECT_EQ(texture.width, 4);
    EXPECT_EQ(texture.height, 3);
    // Twelve pixels of four bytes. The fourth is white with alpha 0: premultiplied colour would
    // have turned it to zeros.
    const Bytes want = {255, 0,  0,  255, 0,   255, 0,  255, 0,  0,   255, 255, 255, 255, 255, 0,
                        10,  20, 30, 40,  50,  60,  70, 80,  90, 100, 110, 120, 130, 140, 150, 160,
                        0,   0,  0,  255, 255, 255, 0,  255, 0,  255, 255, 128, 255, 0,   255, 64};
    EXPECT_EQ(texture.rgba, want);

    Bytes png;
    ASSERT_TRUE(Engine::EncodePng(texture, png, error)) << error;
    Engine::Texture back;
    ASSERT_TRUE(Engine::DecodeImage(png, back, error)) << error;
    EXPECT_EQ(back.width, 4);
    // Compares pixels and not file bytes, since the same picture can be compressed in different
    // ways.
    EXPECT_EQ(back.rgba, want);
}

TEST(ImageCodec, BaselineAndProgressiveJpegsDecode) {
    for (const char* file : {kHalvesJpeg, kProgressiveJpeg}) {
        SCOPED_TRACE(file);
        Engine::Texture texture;
        std::string error;
        ASSERT_TRUE(Engine::DecodeImage(ReadBytes(file), texture, error)) << error;
        // The size must be right before going on, because the pixel offsets below assume rows of
        // 32.
        ASSERT_EQ(texture.width, 32);
        ASSERT_EQ(texture.height, 16);
        // Left half red, right half blue, opaque; JPEG is near, not exact.
        const unsigned char* left = &texture.rgba[(8 * 32 + 4) * 4];
        // Row 8, column 28, byte 1136. Columns 4 and 28 are well away from the colour edge at 16,
        // where JPEG errors are largest.
        const unsigned char* right = &texture.rgba[(8 * 32 + 28) * 4];
        EXPECT_GT(left[0], 240);
        EXPECT_LT(left[2], 16);
        EXPECT_LT(right[0], 16);
        EXPECT_GT(right[2], 240);
        EXPECT_EQ(left[3], 255);
    }
}
