/*
 * Turns an intact binary file into a list of labelled, broken copies. The format walkers record
 * where the length fields sit; BinaryDamagesOf hands those to Plans, which lists the candidate
 * damages as small records, then picks among them at an even stride and lets Make build the bytes
 * of the picked ones. Walkers and damage code share Read, so the offset, width and byte order in a
 * LengthField must match the file it was found in. Nothing is kept between calls.
 */
#include "BinaryDamage.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace Robustness {

namespace {

using U8 = unsigned char;

// Bytes 01 02 give 258 when big-endian (shifts 8, 0) and 513 when little-endian (shifts 0, 8). The
// cast to U8 matters where char is signed: 0xff would otherwise widen to 0xffffffff and fill the
// higher bits. The caller must know that the field lies inside the file.
std::uint32_t Read(const std::string& f, const LengthField& l) {
    std::uint32_t v = 0;
    for (int i = 0; i < l.bytes; ++i) {
        const int shift = 8 * (l.bigEndian ? l.bytes - 1 - i : i);
        v |= std::uint32_t(U8(f[l.at + std::size_t(i)])) << shift;
    }
    return v;
}

// Mirrors Read's shifts, so what is written reads back the same. The file keeps its size, and bits
// above the field's width are dropped.
void Write(std::string& f, const LengthField& l, std::uint32_t v) {
    for (int i = 0; i < l.bytes; ++i) {
        const int shift = 8 * (l.bigEndian ? l.bytes - 1 - i : i);
        f[l.at + std::size_t(i)] = char((v >> shift) & 0xff);
    }
}

// Subtracts instead of adding at + n, which could wrap for a huge n. The first test has to come
// first, or the subtraction itself would wrap.
bool Fits(const std::string& f, std::size_t at, std::size_t n) {
    return at <= f.size() && n <= f.size() - at;
}

constexpr int kCuts = 16;
constexpr std::size_t kHeaderBytes = 64;  // flipped at every other byte
constexpr int kSpreadFlips = 48;          // flipped across the whole file

enum class Kind { Empty, Garbage, SignedGarbage, Cut, Length, Flip };

// Holds no copy of the file, so a long list stays cheap until Make runs on the chosen ones.
struct Plan {
    Kind kind;
    std::size_t at = 0;       // cut length, flipped byte, or length field index
    std::uint32_t value = 0;  // flipped bit, or the length written
};

// Lengths that do not fit: none, off by one either way, one bit flipped (a length of 6
// becomes 65542), the largest the field holds, and the largest signed value.
std::vector<std::uint32_t> WrongLengths(std::uint32_t was, int bytes) {
    // Four bytes are handled apart because shifting a 32-bit value by 32 is undefined. Two bytes
    // give 0xffff.
    const std::uint32_t max = bytes == 4 ? 0xffffffffu : (1u << (8 * bytes)) - 1;
    const std::uint32_t bit = bytes == 1 ? 0x80u : bytes == 2 ? 0x100u : 0x10000u;
    // The mask keeps wrapped values inside the field: for one byte, 0 - 1 becomes 255. Values may
    // repeat, as when a length of 1 gives 0 twice.
    std::vector<std::uint32_t> values = {0, (was - 1) & max, (was + 1) & max, was ^ bit, max};
    if (bytes == 4) values.push_back(0x7fffffffu);
    // Writing the old length back would leave the file undamaged.
    std::erase(values, was);
    return values;
}

std::vector<Plan> Plans(const std::string& f, const std::vector<LengthField>& lengths) {
    std::vector<Plan> plans = {{Kind::Empty}, {Kind::Garbage}, {Kind::SignedGarbage}};
    // For an empty file, size() - 1 wraps to a huge number; the erase at the end drops that plan.
    for (std::size_t at : {std::size_t(1), std::size_t(8), f.size() - 1})
        plans.push_back({Kind::Cut, at});
    // Starts at 1 because a cut at 0 is the Empty plan again. A file of 1600 bytes is cut at 100,
    // 200 and so on up to 1500.
    for (int i = 1; i < kCuts; ++i) plans.push_back({Kind::Cut, f.size() * std::size_t(i) / kCuts});
    for (std::size_t i = 0; i < lengths.size(); ++i)
        for (std::uint32_t v : WrongLengths(Read(f, lengths[i]), lengths[i].bytes))
            plans.push_back({Kind::Length, i, v});
    // The bit moves on with the byte: byte 0 loses or gains bit 0, byte 2 bit 1, byte 14 bit 7,
    // and byte 16 starts over at bit 0.
    for (std::size_t at = 0; at < std::min(f.size(), kHeaderBytes); at += 2)
        plans.push_back({Kind::Flip, at, std::uint32_t(at / 2 % 8)});
    // The i % 7 shifts each flip off the regular stride. In a small file this can pass the end:
    // with 48 bytes, the last one lands on 47 + 5 = 52 and is erased below.
    for (int i = 0; i < kSpreadFlips; ++i)
        plans.push_back({Kind::Flip, f.size() * std::size_t(i) / kSpreadFlips + std::size_t(i) % 7,
                         std::uint32_t(i % 8)});
    // A cut at the full size would change nothing, and a flip there would write out of bounds.
    // Length plans are exempt, as their at is an index into the fields and not a byte.
    std::erase_if(plans, [&](const Plan& p) {
        return (p.kind == Kind::Cut || p.kind == Kind::Flip) && p.at >= f.size();
    });
    return plans;
}

std::string Garbage(std::size_t n, std::uint32_t seed) {
    std::mt19937 random(seed);  // its sequence is fixed by the standard
    std::string out(n, '\0');
    // Takes the generator's low bits directly; a standard distribution may give different numbers
    // in another library.
    for (char& c : out) c = char(random() & 0xff);
    return out;
}

Damage Make(const std::string& f, const std::vector<LengthField>& lengths, const Plan& p) {
    switch (p.kind) {
        case Kind::Empty:
            return {"emptied", ""};
        case Kind::Garbage:
            return {"garbage", Garbage(f.size(), 1)};
        case Kind::SignedGarbage: {
            // Keeps the leading bytes so that a reader checking the signature goes on into the
            // garbage. The min stops the remaining size from wrapping for shorter files.
            const std::size_t keep = std::min<std::size_t>(16, f.size());
            return {"header then garbage", f.substr(0, keep) + Garbage(f.size() - keep, 2)};
        }
        case Kind::Cut:
            return {"cut at byte " + std::to_string(p.at), f.substr(0, p.at)};
        case Kind::Length: {
            std::string out = f;
            Write(out, lengths[p.at], p.value);
            return {"length at byte " + std::to_string(lengths[p.at].at) + " set to " +
                        std::to_string(p.value),
                    out};
        }
        case Kind::Flip:
            break;
    }
    std::string out = f;
    out[p.at] = char(U8(out[p.at]) ^ (1u << p.value));
    return {"bit " + std::to_string(p.value) + " of byte " + std::to_string(p.at) + " flipped",
            out};
}

}  // namespace

std::vector<LengthField> PngChunkLengths(const std::string& f) {
    std::vector<LengthField> out;
    // Chunks start after the 8-byte signature. Each takes 12 bytes besides its data: length, type
    // and checksum. A first chunk of length 13 at 8 puts the next at 33.
    for (std::size_t at = 8; Fits(f, at, 8);) {
        out.push_back({at, 4, true});
        const std::size_t length = Read(f, out.back());
        // The field is already recorded, so a chunk that overruns the file still offers its length
        // for damage; the walk just ends there.
        if (!Fits(f, at + 12, length)) break;
        at += 12 + length;
    }
    return out;
}

std::vector<LengthField> JpegSegmentLengths(const std::string& f) {
    std::vector<LengthField> out;
    for (std::size_t at = 2; Fits(f, at, 4) && U8(f[at]) == 0xff;) {
        const U8 marker = U8(f[at + 1]);
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9)) {  // no length follows
            at += 2;
            continue;
        }
        out.push_back({at + 2, 2, true});
        if (marker == 0xda) break;  // entropy-coded data follows the scan header
        // The length counts its own two bytes but not the marker's two. A segment at 2 with length
        // 16 is followed by one at 20. Even a length of 0 moves on by 2, so the loop ends.
        at += 2 + Read(f, out.back());
    }
    return out;
}

std::vector<LengthField> RiffChunkLengths(const std::string& f) {
    std::vector<LengthField> out;
    if (!Fits(f, 0, 12)) return out;
    // The size of the whole RIFF body; the chunks begin at 12, after the form type.
    out.push_back({4, 4, false});
    for (std::size_t at = 12; Fits(f, at, 8);) {
        out.push_back({at + 4, 4, false});
        const std::size_t length = Read(f, out.back());
        if (!Fits(f, at + 8, length)) break;
        // Chunks are padded to an even size: a length of 5 takes 8 + 5 + 1 = 14 bytes.
        at += 8 + length + (length & 1);
    }
    return out;
}

// Per page: the segment count and the first lacing value (a packet's length).
std::vector<LengthField> OggPageLengths(const std::string& f) {
    std::vector<LengthField> out;
    for (std::size_t at = 0; Fits(f, at, 27) && f.compare(at, 4, "OggS") == 0;) {
        const std::size_t segments = U8(f[at + 26]);
        if (!Fits(f, at + 27, segments)) break;
        out.push_back({at + 26, 1, false});
        if (segments > 0) out.push_back({at + 27, 1, false});
        std::size_t body = 0;
        // The page stores no body size; it is the sum of the lacing values, so 255, 255, 10 means
        // 520 bytes.
        for (std::size_t s = 0; s < segments; ++s) body += U8(f[at + 27 + s]);
        at += 27 + segments + body;
    }
    return out;
}

// The table count, and each table's offset and length in the table directory.
std::vector<LengthField> FontTableFields(const std::string& f) {
    std::vector<LengthField> out;
    if (!Fits(f, 0, 12)) return out;
    out.push_back({4, 2, true});
    const std::size_t tables = Read(f, out.back());
    // Records of 16 bytes follow the 12-byte header, so the first table's offset is at 20 and its
    // length at 24. The Fits test ends the walk when the count claims more records than the file
    // holds.
    for (std::size_t i = 0; i < tables && Fits(f, 12 + 16 * i, 16); ++i) {
        out.push_back({12 + 16 * i + 8, 4, true});
        out.push_back({12 + 16 * i + 12, 4, true});
    }
    return out;
}

std::vector<Damage> BinaryDamagesOf(const std::string& file,
                                    const std::vector<LengthField>& lengths, std::size_t budget) {
    const std::vector<Plan> plans = Plans(file, lengths);
    const std::size_t count = std::min(budget, plans.size());
    std::vector<Damage> out;
    // With 200 plans and a budget of 50 this takes plans 0, 4, 8 and so on, so every stage of the
    // list is sampled. When all fit, the index is i itself. A budget of 0 skips the loop and its
    // division.
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(Make(file, lengths, plans[i * plans.size() / count]));
    return out;
}

}  // namespace Robustness
