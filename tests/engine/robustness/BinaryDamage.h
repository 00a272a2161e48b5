#pragma once
// Systematic damage to binary content files (pictures, sounds, fonts): emptied, replaced by
// garbage, cut short at even steps, every length field the format keeps set to values that
// do not fit, and single bits flipped in the header and across the body. Cases come in a
// fixed order from fixed seeds, so a failure names the same case on every run.
#include <cstddef>
#include <string>
#include <vector>

#include "JsonDamage.h"

namespace Robustness {

// A length (or count, or offset) the file's reader trusts.
struct LengthField {
    std::size_t at = 0;
    int bytes = 4;  // 1, 2 or 4
    bool bigEndian = true;
};

// The length fields of each format, found by walking the file as its reader would.
std::vector<LengthField> PngChunkLengths(const std::string& file);
std::vector<LengthField> JpegSegmentLengths(const std::string& file);
std::vector<LengthField> RiffChunkLengths(const std::string& file);
std::vector<LengthField> OggPageLengths(const std::string& file);
std::vector<LengthField> FontTableFields(const std::string& file);

// At most `budget` cases, picked at an even stride when there are more.
std::vector<Damage> BinaryDamagesOf(const std::string& file,
                                    const std::vector<LengthField>& lengths, std::size_t budget);

}  // namespace Robustness
