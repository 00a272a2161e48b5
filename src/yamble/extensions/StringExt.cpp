/*
 * Compares, cleans up, splits and scrambles short strings without changing the caller's text. The
 * file-local helpers do the groundwork: Trim and Split return views into their argument, while the
 * public functions copy such views into new strings before returning them. Case folding touches A
 * to Z only, and positions and lengths count bytes, not characters. Comparisons of ids go through
 * CompareStandard, which ignores case and outer white space; the other searches are exact unless
 * they call IsEqual. Random picks draw on MathExtensions.
 */
#include "yamble/extensions/StringExt.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Random.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Core {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWhiteSpace(char c) {
    return kWhiteSpace.find(c) != std::string_view::npos;
}
// Bytes of multi-byte UTF-8 characters count as letters, so accented names survive.
bool IsLetter(char c) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and fail the test
    // below.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (Lower(c) >= 'a' && Lower(c) <= 'z');
}

// The result points into s, so s must outlive it. For "  ab " first is 2 and last is 3, giving two
// characters; an all-blank string gives an empty view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

std::string LowerCased(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running i one past the last character closes the final part without a separate step. "a,,b"
    // yields "a", "" and "b", and an empty string yields one empty part.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Fisher-Yates from the back: each round swaps a random one of the first n characters into slot n
// - 1, which is then settled. RangeInt's upper bound must be exclusive, or index n could lie past
// the end.
void ShuffleInPlace(std::string& s) {
    Engine::Random& random = MathExtensions::GetRandom();
    for (int n = int(s.size()); n >= 2; --n)
        std::swap(s[std::size_t(random.RangeInt(0, n))], s[std::size_t(n - 1)]);
}

}  // namespace

bool StringExt::IsEqual(std::string_view a, std::string_view b) {
    // The length test has to come first, because std::equal reads as many characters from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string StringExt::Standardize(std::string_view s) {
    return LowerCased(Trim(s));
}

bool StringExt::CompareStandard(std::string_view a, std::string_view b) {
    // The same as comparing both standardized, without building them: id lookups run while
    // pieces are dragged, and those frames allocate nothing.
    return IsEqual(Trim(a), Trim(b));
}

bool StringExt::EqualsMulti(std::string_view s, const std::vector<std::string>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const std::string& o) { return CompareStandard(s, o); });
}

// Match and NotEqual ignore case but not outer white space. The other three are case-sensitive,
// and an empty b satisfies them for any a.
bool StringExt::Matches(std::string_view a, std::string_view b, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match:
            return IsEqual(a, b);
        case ComparisonType::Contain:
            return a.find(b) != std::string_view::npos;
        case ComparisonType::StartsWith:
            return a.starts_with(b);
        case ComparisonType::EndsWith:
            return a.ends_with(b);
        case ComparisonType::NotEqual:
            return !IsEqual(a, b);
    }
    // Reached only by a value outside the enum, such as a number cast from data.
    return false;
}

std::string StringExt::ToUnderscore(std::string_view s) {
    std::string out(s);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

std::string StringExt::ToUnderscoreLower(std::string_view s) {
    return LowerCased(ToUnderscore(s));
}

// With '_' and a space, "red_apple" becomes "Red Apple". Only the first byte of a part changes, so
// the rest keeps its case.
std::string StringExt::Capitalize(std::string_view s, char separator,
                                  std::string_view replaceWith) {
    std::string out;
    bool first = true;
    for (std::string_view part : Split(s, separator)) {
        if (!first) out += replaceWith;
        first = false;
        // An empty part has no first character to read, but its joiner is already written, so
        // doubled separators stay doubled.
        if (part.empty()) continue;
        out += Upper(part[0]);
        out += part.substr(1);
    }
    return out;
}

std::string StringExt::RemoveDigit(std::string_view s) {
    // The early return keeps outer white space when there is nothing to remove: " a " stays as it
    // is, while "Cup 12" becomes "Cup".
    if (!ContainsDigit(s)) return std::string(s);
    std::string out;
    std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return !IsDigit(c); });
    return std::string(Trim(out));
}

std::string StringExt::Ellipsis(std::string_view s, int maxLength) {
    if (s.empty() || std::ptrdiff_t(s.size()) < maxLength) return std::string(s);
    // A string of exactly maxLength bytes also gets the dots: "abc" with 3 gives "abc...". A
    // negative limit counts as 0 and leaves just the dots.
    return std::string(s.substr(0, std::size_t(std::max(maxLength, 0)))) + "...";
}

char StringExt::GetRandomLetter() {
    return kLetters[std::size_t(MathExtensions::GetRandom().RangeInt(0, int(kLetters.size())))];
}

std::string StringExt::Shuffle(std::string_view s) {
    std::string out(s);
    ShuffleInPlace(out);
    return out;
}

std::string StringExt::SplitAndShuffle(std::string_view s, char separator) {
    std::string out;
    bool first = true;
    for (std::string_view part : Split(s, separator)) {
        if (!first) out += separator;
        first = false;
        out += Shuffle(part);
    }
    return out;
}

std::string StringExt::ReplaceRandom(std::string_view s, int count, char c) {
    std::string out(s);
    // The positions index out directly, so they have to lie in [0, size).
    for (int i : MathExtensions::GetUniqueRandomValue(0, int(s.size()), count))
        out[std::size_t(i)] = c;
    return out;
}

std::string StringExt::Concat(const std::vector<std::string>& parts) {
    return Flatten(parts, "");
}

std::string StringExt::Flatten(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

int StringExt::CountChar(std::string_view s, char c) {
    return int(std::count(s.begin(), s.end(), c));
}

bool StringExt::ContainsDigit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), IsDigit);
}

std::optional<std::string> StringExt::Last(std::string_view s) {
    if (s.empty()) return std::nullopt;
    return std::string(1, s.back());
}

// Digits are gathered from anywhere in s, so "a1b23" gives 123. A minus sign is dropped like any
// other non-digit, which leaves -1 free to mean failure.
int StringExt::ExtractNumbers(std::string_view s) {
    std::string digits;
    std::copy_if(s.begin(), s.end(), std::back_inserter(digits), IsDigit);
    int value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // from_chars reports an error both for no digits and for a number beyond int, so both end as
    // -1.
    return error == std::errc{} ? value : -1;
}

// Case-sensitive. An empty candidate matches any string, and an empty list matches none.
bool StringExt::EndsWithMulti(std::string_view s, const std::vector<std::string>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const std::string& c) { return s.ends_with(c); });
}

std::string StringExt::RemoveNonLetters(std::string_view s) {
    std::string out;
    std::copy_if(s.begin(), s.end(), std::back_inserter(out),
                 [](char c) { return IsLetter(c) || IsWhiteSpace(c); });
    return std::string(Trim(out));
}

std::string StringExt::FirstSplit(std::string_view s, char c) {
    // When c is absent, find returns npos and substr takes the whole string.
    return std::string(s.substr(0, s.find(c)));
}

// "a/b/c" split at '/' gives "c"; without the separator the whole string comes back, and a
// trailing separator gives an empty one.
std::string StringExt::LastSplit(std::string_view s, char c) {
    const auto at = s.rfind(c);
    return std::string(at == std::string_view::npos ? s : s.substr(at + 1));
}

// `chars` is a set of single characters, not a substring. One pass over s means inserted text is
// not searched again, so `with` may itself contain characters from the set.
std::string StringExt::ReplaceAll(std::string_view s, std::string_view chars,
                                  std::string_view with) {
    std::string out;
    for (char c : s) {
        if (chars.find(c) != std::string_view::npos)
            out += with;
        else
            out += c;
    }
    return out;
}

}  // namespace Yamble::Core
