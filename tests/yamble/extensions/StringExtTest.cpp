/*
 * Checks the StringExt helpers against fixed expected results: id comparison, matching by type,
 * label reshaping, counting and number extraction. Most tests list their inputs in a local Case
 * table and run one loop over it, so a new rule usually needs just one more row. The random
 * helpers have no fixed answer, so the last test repeats them and checks what must hold for each
 * draw, such as unchanged letters or separators that stay in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "yamble/extensions/StringExt.h"

using Yamble::Core::ComparisonType;
using Yamble::Core::StringExt;

namespace {

// The parameter is a copy, so the caller's string keeps its order. Two strings hold the same
// characters with the same counts exactly when their sorted forms are equal.
std::string Sorted(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace

TEST(StringExt, IdComparisonsFollowTheirOwnCaseAndSpaceRules) {
    struct Case {
        const char *a, *b;
        // isEqual ignores case only, while compareStandard also ignores white space around the id,
        // including tabs and newlines.
        bool isEqual, compareStandard;
    };
    const std::vector<Case> cases = {
        {"Choco", "cHOCO", true, true},
        {" Choco ", "choco", false, true},  // lengths differ; trimming makes them one id
        {"\tChoco\n", "CHOCO", false, true},
        {"cho co", "choco", false, false},  // inner spaces stay
        {"", "", true, true},
        {"choco", "chocolate", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExt::IsEqual(c.a, c.b), c.isEqual) << c.a << " | " << c.b;
        EXPECT_EQ(StringExt::CompareStandard(c.a, c.b), c.compareStandard) << c.a << " | " << c.b;
    }
    EXPECT_EQ(StringExt::Standardize("  Pink Glaze "), "pink glaze");
    EXPECT_EQ(StringExt::Standardize(""), "");
    // Both sides are compared without regard to case or outer spaces, so " MIX" finds "mix". An
    // empty list matches nothing.
    EXPECT_TRUE(StringExt::EqualsMulti(" MIX", {"fry", "mix"}));
    EXPECT_FALSE(StringExt::EqualsMulti("mix", {"fry", "roll"}));
    EXPECT_FALSE(StringExt::EqualsMulti("mix", {}));
}

TEST(StringExt, MatchesByComparisonType) {
    struct Case {
        const char *a, *b;
        ComparisonType type;
        bool expected;
    };
    // Match and NotEqual ignore case, whereas Contain, StartsWith and EndsWith respect it. The
    // last row casts 9 to the type and expects false even for two identical strings.
    const std::vector<Case> cases = {
        {"Chocolate", "chocolate", ComparisonType::Match, true},
        {"Chocolate", "choc", ComparisonType::Match, false},
        {"Chocolate", "late", ComparisonType::Contain, true},
        {"Chocolate", "LATE", ComparisonType::Contain, false},  // case-sensitive
        {"Chocolate", "Choc", ComparisonType::StartsWith, true},
        {"Chocolate", "choc", ComparisonType::StartsWith, false},
        {"Chocolate", "ate", ComparisonType::EndsWith, true},
        {"Chocolate", "ATE", ComparisonType::EndsWith, false},
        {"Chocolate", "CHOCOLATE", ComparisonType::NotEqual, false},
        {"Chocolate", "Vanilla", ComparisonType::NotEqual, true},
        {"Chocolate", "Chocolate", static_cast<ComparisonType>(9), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExt::Matches(c.a, c.b, c.type), c.expected)
            << c.a << " | " << c.b << " type " << int(c.type);
}

TEST(StringExt, ReshapesLabels) {
    struct Case {
        std::string actual, expected;
    };
    // The calls run while the table is built, so a failure prints the two strings but not the
    // helper's name. Ellipsis cuts to the limit and adds dots once the length reaches it, yet an
    // empty string stays empty at limit 0. ReplaceAll takes its second argument as a set of
    // characters: "-_" replaces each '-' and each '_'.
    const std::vector<Case> cases = {
        {StringExt::ToUnderscore("Pink Glaze Top"), "Pink_Glaze_Top"},
        {StringExt::ToUnderscoreLower("Pink Glaze"), "pink_glaze"},
        {StringExt::Capitalize("choco_pink_glaze", '_', " "), "Choco Pink Glaze"},
        {StringExt::Capitalize("a__b", '_', "-"), "A--B"},  // empty parts are kept
        {StringExt::Capitalize("solo", '_', " "), "Solo"},
        {StringExt::RemoveDigit("donut12 "), "donut"},
        {StringExt::RemoveDigit("donut "), "donut "},  // no digit: not even trimmed
        {StringExt::RemoveDigit(" 4 you"), "you"},
        {StringExt::Ellipsis("sprink", 4), "spri..."},
        {StringExt::Ellipsis("abc", 4), "abc"},
        {StringExt::Ellipsis("abcd", 4), "abcd..."},  // not shorter than the limit
        {StringExt::Ellipsis("", 0), ""},
        {StringExt::Concat({"a", "b", "c"}), "abc"},
        {StringExt::Flatten({"a", "b", "c"}, ", "), "a, b, c"},
        {StringExt::Flatten({}, ", "), ""},
        {StringExt::RemoveNonLetters(" Pink-Glaze 2! "), "PinkGlaze"},
        {StringExt::RemoveNonLetters("crème brûlée"), "crème brûlée"},
        {StringExt::FirstSplit("pages/mix/bowl", '/'), "pages"},
        {StringExt::LastSplit("pages/mix/bowl", '/'), "bowl"},
        {StringExt::FirstSplit("bowl", '/'), "bowl"},
        {StringExt::LastSplit("bowl", '/'), "bowl"},
        {StringExt::ReplaceAll("a-b_c-d", "-_", "+"), "a+b+c+d"},
        {StringExt::ReplaceAll("a-b", "-", ""), "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(StringExt, CountsAndExtracts) {
    EXPECT_EQ(StringExt::CountChar("a/b/c", '/'), 2);
    EXPECT_TRUE(StringExt::ContainsDigit("lvl3"));
    EXPECT_FALSE(StringExt::ContainsDigit("level"));
    EXPECT_EQ(StringExt::Last("bowl"), "l");
    // An empty optional, not an empty string, reports that there is no last character.
    EXPECT_EQ(StringExt::Last(""), std::nullopt);
    EXPECT_TRUE(StringExt::EndsWithMulti("icon.png", {".jpg", ".png"}));
    EXPECT_FALSE(StringExt::EndsWithMulti("icon.svg", {".jpg", ".png"}));
    EXPECT_TRUE(StringExt::IsEmpty(""));

    struct Case {
        const char* s;
        int expected;
    };
    // Digits are joined across the letters between them, so "a1b2c3" gives 123, and leading zeros
    // drop out. No digits at all, or a number too large for int, gives -1.
    const std::vector<Case> numbers = {
        {"a1b2c3", 123}, {"page_007", 7}, {"none", -1}, {"", -1}, {"99999999999", -1}};
    for (const Case& c : numbers) EXPECT_EQ(StringExt::ExtractNumbers(c.s), c.expected) << c.s;
}

TEST(StringExt, RandomReshufflesKeepEveryCharacter) {
    const std::string word = "sprinkles";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Sorted(StringExt::Shuffle(word)), Sorted(word));

        const std::string split = StringExt::SplitAndShuffle("abc_de_f", '_');
        // ASSERT stops the test here, because the indexing and substr calls below rely on all 8
        // characters being there.
        ASSERT_EQ(split.size(), 8u);
        EXPECT_EQ(split[3], '_');
        EXPECT_EQ(split[6], '_');
        EXPECT_EQ(Sorted(split.substr(0, 3)), "abc");
        EXPECT_EQ(Sorted(split.substr(4, 2)), "de");

        // The source holds no 'x', so a count of 3 proves that three different positions were
        // replaced and none was picked twice.
        const std::string replaced = StringExt::ReplaceRandom("aaaaaa", 3, 'x');
        EXPECT_EQ(std::count(replaced.begin(), replaced.end(), 'x'), 3);

        const char letter = StringExt::GetRandomLetter();
        EXPECT_TRUE(letter >= 'a' && letter <= 'z') << letter;
    }
    // A count above the length is capped: asking for 10 replacements in 3 characters replaces all
    // 3.
    EXPECT_EQ(StringExt::ReplaceRandom("abc", 10, '*'), "***");
    EXPECT_EQ(StringExt::Shuffle(""), "");
}
