/*
 * Works out how long a WAV or Ogg Vorbis sound lasts by parsing its bytes, without decoding
 * samples. SoundFileLength looks at the leading tag and hands over to WavLength, which relies on
 * one walk over the chunks, or to OggVorbisLength, which reads the first page and then searches
 * backwards for the last usable one. The raw integer readers do no bounds checks, so their callers
 * establish the range first. Failures return no value and fill in problem.
 */
#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Engine {

namespace {

// Little-endian whatever the host: bytes 0x44 0xAC give 0xAC44, which is 44100. The caller must
// know that at + 1 is inside the file.
std::uint32_t U16(FileBytes b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}
std::uint32_t U32(FileBytes b, std::size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}
std::uint64_t U64(FileBytes b, std::size_t at) {
    return U32(b, at) | std::uint64_t(U32(b, at + 4)) << 32;
}

// The length test comes first, so a tag running past the end is a plain mismatch.
bool HasTag(FileBytes b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// WAV encodings whose data is whole frames of blockAlign bytes.
bool IsFramed(std::uint32_t format) {
    return format == 1 || format == 3 || format == 6 || format == 7 || format == 0xFFFE;
}

struct WavChunks {
    std::size_t fmt = 0, fmtSize = 0;
    std::size_t dataSize = 0, dataDeclared = 0;  // of the first data chunk, the one played
    bool hasFmt = false, hasData = false;
    std::optional<std::uint32_t> factFrames;
};

// Where a WAV's chunks start: after "RIFF", its size and "WAVE", or right after a bare "WAVE"
// (a file that lost its RIFF header, which the mixer still reads as WAV). 0: not a WAV.
std::size_t WavChunksAt(FileBytes b) {
    if (HasTag(b, 0, "RIFF")) return 12;
    if (HasTag(b, 0, "WAVE")) return 4;
    return 0;
}

WavChunks ScanWav(FileBytes b) {
    WavChunks c;
    std::size_t at = WavChunksAt(b);
    while (at + 8 <= b.size()) {
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        const std::size_t present = std::min(size, b.size() - body);  // a cut-off last chunk
        if (HasTag(b, at, "fmt ")) {
            c.fmt = body;
            c.fmtSize = present;
            c.hasFmt = true;
        } else if (HasTag(b, at, "data") && !c.hasData) {
            c.dataSize = present;
            c.dataDeclared = size;
            c.hasData = true;
        } else if (HasTag(b, at, "fact") && present >= 4) {
            c.factFrames = U32(b, body);
        }
        // body is at most b.size() here, so the subtraction cannot wrap; a chunk reaching past the
        // end is the last one.
        if (size > b.size() - body) break;
        // Chunks are padded to even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    return c;
}

constexpr std::size_t kOggHeader = 27;

struct OggPage {
    std::size_t start = 0, bodyStart = 0, bodySize = 0;
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
};

// The page at `at` when its header and body lie wholly inside the file.
std::optional<OggPage> PageAt(FileBytes b, std::size_t at) {
    if (!HasTag(b, at, "OggS") || at + kOggHeader > b.size() || b[at + 4] != 0) return std::nullopt;
    const std::size_t segments = b[at + 26];
    if (at + kOggHeader + segments > b.size()) return std::nullopt;
    OggPage page{at, at + kOggHeader + segments, 0, U64(b, at + 6), U32(b, at + 14)};
    // The segment table gives the body size: entries 255, 255 and 10 make 520 bytes.
    for (std::size_t i = 0; i < segments; ++i) page.bodySize += b[at + kOggHeader + i];
    if (page.bodyStart + page.bodySize > b.size()) return std::nullopt;
    return page;
}

// A missing data chunk passes here; WavLength reports it later as an incomplete header.
bool DataFits(const WavChunks& c, std::string& problem) {
    if (!c.hasData || c.dataDeclared == c.dataSize) return true;
    problem = "WAV data chunk declares " + std::to_string(c.dataDeclared) +
              " bytes but the file holds " + std::to_string(c.dataSize);
    return false;
}

}  // namespace

bool DeclaredSizesFit(FileBytes b, std::string& problem) {
    if (WavChunksAt(b)) return DataFits(ScanWav(b), problem);
    if (HasTag(b, 0, "OggS")) return true;
    problem = "neither WAV nor Ogg Vorbis";
    return false;
}

std::optional<double> WavLength(FileBytes b, std::string& problem) {
    if (!HasTag(b, 0, "WAVE") && (!HasTag(b, 0, "RIFF") || !HasTag(b, 8, "WAVE"))) {
        problem = "not a WAV file";
        return std::nullopt;
    }
    const WavChunks c = ScanWav(b);
    if (!DataFits(c, problem)) return std::nullopt;
    // The reads below reach byte 13 of the format body, and fmtSize counts only bytes present, so
    // 16 of them keep the reads inside the file.
    if (!c.hasFmt || c.fmtSize < 16 || !c.hasData) {
        problem = "WAV header is incomplete";
        return std::nullopt;
    }
    const std::uint32_t format = U16(b, c.fmt);
    const std::uint32_t rate = U32(b, c.fmt + 4);
    const std::uint32_t blockAlign = U16(b, c.fmt + 12);
    if (rate == 0) {
        problem = "WAV format has no sample rate";
        return std::nullopt;
    }
    if (IsFramed(format)) {
        if (blockAlign == 0) {
            problem = "WAV format has no frame size";
            return std::nullopt;
        }
        // Integer division drops a partial last frame: 176403 bytes at 4 per frame are 44100
        // frames, one second at 44100 Hz.
        return double(c.dataSize / blockAlign) / rate;
    }
    // For other encodings the length comes from the fact chunk's frame count: 22050 frames at
    // 44100 Hz last 0.5 s.
    if (c.factFrames) return double(*c.factFrames) / rate;
    problem = "unsupported WAV encoding " + std::to_string(format);
    return std::nullopt;
}

std::optional<double> OggVorbisLength(FileBytes b, std::string& problem) {
    const std::optional<OggPage> first = PageAt(b, 0);
    // The identification packet: type 1, "vorbis", version, channels, sample rate.
    if (!first || first->bodySize < 16 || b[first->bodyStart] != 1 ||
        !HasTag(b, first->bodyStart + 1, "vorbis")) {
        problem = "not an Ogg Vorbis file or its header is cut off";
        return std::nullopt;
    }
    const std::uint32_t rate = U32(b, first->bodyStart + 12);
    if (rate == 0) {
        problem = "Ogg Vorbis header has no sample rate";
        return std::nullopt;
    }
    constexpr std::uint64_t kNoPosition = ~std::uint64_t(0);
    // Starts at the last offset where a page header fits and walks down, so the first match is the
    // stream's last page. A granule of all ones means no packet ends on that page, so it is passed
    // over. A granule of 96000 at 48000 Hz gives 2 s.
    for (std::size_t at = b.size() - kOggHeader + 1; at-- > first->bodyStart;) {
        const std::optional<OggPage> page = PageAt(b, at);
        if (page && page->serial == first->serial && page->granule != kNoPosition &&
            page->granule < (std::uint64_t(1) << 62))
            return double(page->granule) / rate;
    }
    problem = "Ogg Vorbis file has no audio pages";
    return std::nullopt;
}

std::optional<double> SoundFileLength(FileBytes b, std::string& problem) {
    // A RIFF tag alone leads to WavLength, which itself checks for WAVE at byte 8.
    if (WavChunksAt(b)) return WavLength(b, problem);
    if (HasTag(b, 0, "OggS")) return OggVorbisLength(b, problem);
    problem = "neither WAV nor Ogg Vorbis";
    return std::nullopt;
}

}  // namespace Engine
