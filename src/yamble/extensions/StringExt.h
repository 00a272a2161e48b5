#pragma once
// String helpers for ids and labels. Ids are ASCII, so case and white space are the ASCII
// ones; other bytes are compared and kept as they are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Yamble::Core {

enum class ComparisonType : std::int32_t {
    Match = 0,
    Contain = 1,
    StartsWith = 2,
    EndsWith = 3,
    NotEqual = 4
};

struct StringExt {
    // Same length and equal ignoring case.
    static bool IsEqual(std::string_view a, std::string_view b);
    // Trimmed and lower-cased.
    static std::string Standardize(std::string_view s);
    static bool CompareStandard(std::string_view a, std::string_view b);
    static bool EqualsMulti(std::string_view s, const std::vector<std::string>& others);
    // Contain is case-sensitive; StartsWith and EndsWith are ordinal; unknown types are false.
    static bool Matches(std::string_view a, std::string_view b, ComparisonType type);
    static bool IsEmpty(std::string_view s) { return s.empty(); }

    static std::string ToUnderscore(std::string_view s);
    static std::string ToUnderscoreLower(std::string_view s);
    // Upper-cases the first character of each part between separators and joins the parts
    // with `replaceWith`.
    static std::string Capitalize(std::string_view s, char separator, std::string_view replaceWith);
    // Without digits the string comes back untouched; otherwise digits go and it is trimmed.
    static std::string RemoveDigit(std::string_view s);
    // The first maxLength characters and "..." unless s is shorter than maxLength.
    static std::string Ellipsis(std::string_view s, int maxLength);
    static char GetRandomLetter();
    static std::string Shuffle(std::string_view s);
    // Shuffles each part between separators on its own; the separators stay in place.
    static std::string SplitAndShuffle(std::string_view s, char separator);
    // `count` distinct random positions replaced by c.
    static std::string ReplaceRandom(std::string_view s, int count, char c);

    static std::string Concat(const std::vector<std::string>& parts);
    static std::string Flatten(const std::vector<std::string>& parts, std::string_view separator);
    static int CountChar(std::string_view s, char c);
    static bool ContainsDigit(std::string_view s);
    static std::optional<std::string> Last(std::string_view s);
    // The digits of s read as one number; -1 when there are none (or too many for an int).
    static int ExtractNumbers(std::string_view s);
    static bool EndsWithMulti(std::string_view s, const std::vector<std::string>& candidates);
    // Keeps letters and white space, then trims.
    static std::string RemoveNonLetters(std::string_view s);
    static std::string FirstSplit(std::string_view s, char c);
    static std::string LastSplit(std::string_view s, char c);
    // Every occurrence of each character of `chars` becomes `with`.
    static std::string ReplaceAll(std::string_view s, std::string_view chars,
                                  std::string_view with);
};

}  // namespace Yamble::Core
