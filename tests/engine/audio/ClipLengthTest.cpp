// Clip lengths read from file bytes: exact for well-formed files, a reason (never a crash)
// for damaged ones.
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/audio/ClipLength.h"

using Engine::OggVorbisLength;
using Engine::SoundFileLength;
using Engine::WavLength;
using namespace Testing;

namespace {

// Builds a chunk with filler contents. RIFF pads odd chunks to an even length without counting the
// pad byte: size 7 writes 7 in the header but 8 bytes of body, 16 bytes in all.
ByteList Chunk(const char* tag, std::size_t size) {
    ByteList b;
    PutTag(b, tag);
    PutLE(b, std::uint32_t(size), 4);
    b.resize(b.size() + size + (size & 1), 'x');
    return b;
}

// Holds a frame count in its 4-byte body. For compressed sound the length comes from here, since
// the size of the data chunk does not give the number of frames.
ByteList FactChunk(std::uint32_t frames) {
    ByteList b;
    PutTag(b, "fact");
    PutLE(b, 4, 4);
    PutLE(b, frames, 4);
    return b;
}

struct WavCase {
    const char* name;
    ByteList file;
    double seconds;
};

TEST(WavLength, ReadsTheLengthOfEachLayout) {
    const WavFormat mono16{22050, 1, 16, 1};
    const WavFormat stereo16{44100, 2, 16, 1};
    const WavFormat float32{48000, 2, 32, 3};
    const WavFormat adpcm{22050, 1, 4, 0x11};

    // Expected seconds are frames divided by rate, for example 24000 / 48000 = 0.5. The partial
    // case has 4-byte frames and 4 * 441 + 3 = 1767 bytes, so 441 whole frames count and 441 /
    // 44100 = 0.01. With data before fmt, the byte count must be remembered until the format is
    // known.
    const std::vector<WavCase> cases = {
        {"mono 16-bit", MakeWav(mono16, 11025), 0.5},
        {"stereo 16-bit", MakeWav(stereo16, 44100), 1.0},
        {"8-bit", MakeWav({8000, 1, 8, 1}, 2000), 0.25},
        {"float", MakeWav(float32, 24000), 0.5},
        {"data before fmt, odd chunk padded",
         Riff({Chunk("LIST", 7), DataChunk(2 * 11025), FmtChunk(mono16)}), 0.5},
        {"partial last frame ignored", Riff({FmtChunk(stereo16), DataChunk(4 * 441 + 3)}), 0.01},
        {"compressed with a frame count", Riff({FmtChunk(adpcm), FactChunk(11025), DataChunk(100)}),
         0.5},
    };
    for (const WavCase& c : cases) {
        std::string problem;
        const auto seconds = WavLength(c.file, problem);
        ASSERT_TRUE(seconds) << c.name << ": " << problem;
        EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.name;
    }
}

TEST(WavLength, RefusesDamagedFiles) {
    const WavFormat mono16{22050, 1, 16, 1};
    ByteList noRate = MakeWav({0, 1, 16, 1}, 10);
    ByteList cutSamples = MakeWav(mono16, 11025);
    // The header still declares 22050 bytes of samples, but only 11026 remain.
    cutSamples.resize(cutSamples.size() - 2 * 5512);
    // The added LIST chunk claims nearly 4 GB and has no body. Its body would start at byte 44,
    // and 44 + 0xFFFFFFF0 wraps round to 28 in 32 bits, so a reader with 32-bit positions would
    // jump back into the file.
    ByteList hugeChunk = Riff({FmtChunk(mono16)});
    PutTag(hugeChunk, "LIST");
    PutLE(hugeChunk, 0xFFFFFFF0u, 4);

    // Sample rate and frame size are divisors in the length, so a zero in either has to be refused
    // before the division.
    const std::vector<std::pair<const char*, ByteList>> cases = {
        {"empty", {}},
        {"not RIFF", ByteList{'J', 'U', 'N', 'K', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no fmt", Riff({DataChunk(100)})},
        {"no data", Riff({FmtChunk(mono16)})},
        {"fmt too short", Riff({Chunk("fmt ", 10), DataChunk(100)})},
        {"zero sample rate", noRate},
        {"zero frame size", Riff({FmtChunk({22050, 1, 0, 1}), DataChunk(100)})},
        {"compressed without a frame count", Riff({FmtChunk({22050, 1, 4, 0x11}), DataChunk(100)})},
        {"chunk larger than the file", hugeChunk},
        {"samples cut off", cutSamples},
        {"data chunk declaring 4 GB", ReadBytes(kClaims4GbFixture)},
    };
    for (const auto& [name, file] : cases) {
        std::string problem;
        EXPECT_FALSE(WavLength(file, problem)) << name;
        // A refusal must also say why: callers put this text into their messages.
        EXPECT_FALSE(problem.empty()) << name;
    }
}

// The mixer allocates what the data chunk declares before reading it, so the check comes
// first, in both ways a clip is opened, with the same reason.
TEST(DeclaredSizesFit, RefusesADataChunkPastTheEnd) {
    const ByteList huge = ReadBytes(kClaims4GbFixture);
    // The 64 in the expected message depends on this size: 108 bytes less 44 of headers. Dropping
    // the first 8 bytes moves the headers and the end alike, so the bare copy reports 64 as well.
    ASSERT_EQ(huge.size(), 108u);
    // Without "RIFF" and its size the file starts with "WAVE": the mixer still reads it as WAV.
    const ByteList bare(huge.begin() + 8, huge.end());
    std::string problem;
    for (const ByteList& file : {huge, bare}) {
        std::string lengthProblem;
        EXPECT_FALSE(Engine::DeclaredSizesFit(file, problem));
        EXPECT_EQ(problem, "WAV data chunk declares 4294967295 bytes but the file holds 64");
        EXPECT_FALSE(SoundFileLength(file, lengthProblem));
        EXPECT_EQ(lengthProblem, problem);
    }
    for (const ByteList& fine : {MakeWav({22050, 1, 16, 1}, 100), ReadBytes(kOggFixture)})
        EXPECT_TRUE(Engine::DeclaredSizesFit(fine, problem));
    // The mixer would pick its reader by these leading bytes; its AIFF reader takes the 4 GB
    // that the sample count declares.
    const ByteList aiff = ReadBytes(kAiffClaims4GbFixture);
    EXPECT_FALSE(Engine::DeclaredSizesFit(aiff, problem));
    EXPECT_EQ(problem, "neither WAV nor Ogg Vorbis");
}

TEST(WavLength, EveryCutOfTheHeaderIsRefused) {
    const ByteList whole = MakeWav({22050, 1, 16, 1}, 100);
    constexpr std::size_t kHeader = 44;  // RIFF + fmt + data chunk header
    // Each prefix of 0 to 43 bytes ends inside the headers, so none of them can give a length.
    for (std::size_t n = 0; n < kHeader; ++n) {
        std::string problem;
        EXPECT_FALSE(WavLength(ByteList(whole.begin(), whole.begin() + long(n)), problem)) << n;
    }
}

TEST(OggVorbisLength, ReadsTheLastPagePosition) {
    std::string problem;
    const auto seconds = OggVorbisLength(ReadBytes(kOggFixture), problem);
    ASSERT_TRUE(seconds) << problem;
    EXPECT_NEAR(*seconds, 0.5, 1e-9);  // 8000 samples at 16 kHz
}

// Cuts through the first pages byte by byte, and next to every page start after that.
std::vector<std::size_t> CutPoints(const ByteList& file) {
    std::vector<std::size_t> cuts;
    for (std::size_t n = 0; n < file.size(); ++n) {
        // True when a page's "OggS" starts at n + 1, so a file cut to n bytes stops one byte short
        // of that page. The n + 4 bound is tested before the later letters are read.
        const bool nearPage = n + 1 < file.size() && file[n + 1] == 'O' && n + 4 < file.size() &&
                              file[n + 2] == 'g' && file[n + 3] == 'g' && file[n + 4] == 'S';
        // The first 256 lengths are all tried because the headers sit there; after that every
        // seventh is enough and keeps the test quick.
        if (n < 256 || n % 7 == 0 || nearPage) cuts.push_back(n);
    }
    return cuts;
}

TEST(OggVorbisLength, CutFilesNeverReadPastTheEnd) {
    const ByteList whole = ReadBytes(kOggFixture);
    ASSERT_GT(whole.size(), 256u);
    for (std::size_t n : CutPoints(whole)) {
        std::string problem;
        const auto seconds =
            OggVorbisLength(ByteList(whole.begin(), whole.begin() + long(n)), problem);
        // The first page is a 27-byte header, one segment-table entry and the 30-byte packet: 27 +
        // 1 + 30 = 58.
        if (n < 58) {
            EXPECT_FALSE(seconds) << n;  // the first page with its 30-byte packet is not whole
        }
        if (seconds) {
            // A later cut may still succeed from the last page left whole, so its length can be
            // shorter than the real one but not longer.
            EXPECT_LE(*seconds, 0.5) << n;
        } else {
            EXPECT_FALSE(problem.empty()) << n;
        }
    }
}

TEST(OggVorbisLength, RefusesOtherStreams) {
    ByteList notVorbis = ReadBytes(kOggFixture);
    // The packet starts at 28, after the page header and its one-entry segment table. One more
    // byte skips the packet type and the next lands on the "o" of "vorbis".
    notVorbis[28 + 1 + 1] = 'X';  // the "vorbis" signature of the first packet
    ByteList zeroRate = ReadBytes(kOggFixture);
    // The rate is a 4-byte field at offset 12 of the packet, behind the type (1), signature (6),
    // version (4) and channel count (1).
    for (int i = 0; i < 4; ++i) zeroRate[28 + 12 + std::size_t(i)] = 0;
    const std::vector<std::pair<const char*, ByteList>> cases = {
        {"empty", {}},
        {"signature only", {'O', 'g', 'g', 'S'}},
        {"not vorbis", notVorbis},
        {"zero sample rate", zeroRate}};
    for (const auto& [name, file] : cases) {
        std::string problem;
        EXPECT_FALSE(OggVorbisLength(file, problem)) << name;
        EXPECT_FALSE(problem.empty()) << name;
    }
}

TEST(SoundFileLength, GoesByTheSignatureNotTheName) {
    std::string problem;
    EXPECT_NEAR(*SoundFileLength(MakeWav({22050, 1, 16, 1}, 11025), problem), 0.5, 1e-9);
    EXPECT_NEAR(*SoundFileLength(ReadBytes(kOggFixture), problem), 0.5, 1e-9);
    // Only bytes are passed, so there is no file name to go by. Data starting with neither known
    // signature is refused with a reason.
    EXPECT_FALSE(SoundFileLength(ByteList{'I', 'D', '3', 4, 0, 0}, problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
