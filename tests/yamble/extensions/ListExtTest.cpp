/*
 * Tests the list helpers on small vectors: element access, loops, mapping and folding, edits in
 * place, comparison, joining and random picks. Lookups that can fail are checked for their empty
 * answer as well as for a hit. The random tests cannot expect fixed values, so they repeat their
 * draws and check properties that hold for any outcome, sorting the result where order is free.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "yamble/extensions/ListExt.h"

using Yamble::Core::ListExt;

namespace {

// Takes its argument by value, so sorting leaves the caller's list in its drawn order.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

TEST(ListExt, ElementAccessGivesNoneWhenThereIsNoSuchElement) {
    const std::vector<int> list = {4, 5, 6};
    const std::vector<int> empty;
    EXPECT_EQ(ListExt::First(list), 4);
    EXPECT_EQ(ListExt::Last(list), 6);
    EXPECT_EQ(ListExt::First(empty), std::nullopt);
    EXPECT_EQ(ListExt::Last(empty), std::nullopt);

    struct Case {
        int idx;
        std::optional<int> expected;
    };
    // Both ends are probed: 2 is the last valid index of three elements, while 3 and -1 fall just
    // outside and must give no value instead of reading past the list.
    for (const Case& c : std::vector<Case>{{0, 4}, {2, 6}, {3, std::nullopt}, {-1, std::nullopt}})
        EXPECT_EQ(ListExt::TryGet(list, c.idx), c.expected) << c.idx;

    int a = 1, b = 2;
    // Returns the first pointer that is not null, so a is chosen over b; a list of nulls gives
    // null.
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &a, &b}), &a);
    EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, nullptr}), nullptr);

    EXPECT_TRUE(ListExt::IsEmpty(empty));
    EXPECT_TRUE(ListExt::IsLastIdx(list, 2));
    EXPECT_FALSE(ListExt::IsLastIdx(list, 1));
    // For an empty list, size - 1 is -1, so a bare comparison with the last index would wrongly
    // accept -1.
    EXPECT_FALSE(ListExt::IsLastIdx(empty, -1));
}

TEST(ListExt, LoopsPassIndexAndFirstLastFlags) {
    using Visit = std::tuple<char, int, bool, bool>;
    std::vector<char> list = {'a', 'b', 'c'};
    std::vector<Visit> forward, backward;
    ListExt::LoopWithPointer(list, [&](char c, int i, bool first, bool last) {
        forward.emplace_back(c, i, first, last);
    });
    // Walking backwards keeps the original indices and flags: c comes first in the visit order,
    // but still carries index 2 and the last flag.
    ListExt::LoopReverse(list, [&](char c, int i, bool first, bool last) {
        backward.emplace_back(c, i, first, last);
    });
    EXPECT_EQ(forward, (std::vector<Visit>{
                           {'a', 0, true, false}, {'b', 1, false, false}, {'c', 2, false, true}}));
    EXPECT_EQ(backward, (std::vector<Visit>{
                            {'c', 2, false, true}, {'b', 1, false, false}, {'a', 0, true, false}}));

    std::vector<char> single = {'z'};
    // A lone element is first and last at once.
    ListExt::LoopWithPointer(single,
                             [](char, int, bool first, bool last) { EXPECT_TRUE(first && last); });

    // The callback takes the element by reference, so its writes land in the list: a + 0, b + 1
    // and c + 2 give a, c, e.
    ListExt::Loop(list, [](char& c, int i) { c = char(c + i); });
    EXPECT_EQ(list, (std::vector<char>{'a', 'c', 'e'}));
}

TEST(ListExt, MapsFoldsAndEditsInPlace) {
    const std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(ListExt::Map(list, [](int v) { return std::to_string(v * 2); }),
              (std::vector<std::string>{"2", "4", "6"}));
    // The seed stands at the left and elements are appended in list order; a fold from the right
    // would not give >123.
    EXPECT_EQ(ListExt::Fold(list, std::string(">"),
                            [](std::string acc, int v) { return acc + std::to_string(v); }),
              ">123");

    std::vector<int> edit = {1, 2, 3, 4, 5, 6};
    // The removed elements are returned and the kept ones stay in the list, both in their original
    // order.
    EXPECT_EQ(ListExt::RemoveWhere(edit, [](int v) { return v % 2 == 0; }),
              (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(edit, (std::vector<int>{1, 3, 5}));
    ListExt::Swap(edit, 0, 2);
    EXPECT_EQ(edit, (std::vector<int>{5, 3, 1}));
    // Push returns the value it added, and RemoveLast reports whether there was anything to
    // remove, so the empty list below yields false.
    EXPECT_EQ(ListExt::Push(edit, 9), 9);
    EXPECT_TRUE(ListExt::RemoveLast(edit));
    EXPECT_EQ(edit, (std::vector<int>{5, 3, 1}));
    std::vector<int> empty;
    EXPECT_FALSE(ListExt::RemoveLast(empty));

    // Exactly one of the two callbacks runs per call. The list is 5, 3, 1 here: below 4 the search
    // stops at 3 before reaching 1, and above 10 nothing matches, so only the miss counter moves
    // and found keeps its value.
    int found = 0, missed = 0;
    ListExt::TryFind(
        edit, [](int v) { return v < 4; }, [&](int v) { found = v; }, [&] { ++missed; });
    ListExt::TryFind(
        edit, [](int v) { return v > 10; }, [&](int v) { found = v; }, [&] { ++missed; });
    EXPECT_EQ(found, 3);  // the first match
    EXPECT_EQ(missed, 1);
}

TEST(ListExt, ComparesCombinesAndJoins) {
    const std::vector<int> a = {1, 2, 3};
    EXPECT_TRUE(ListExt::IsEqual(a, {1, 2, 3}));
    EXPECT_FALSE(ListExt::IsEqual(a, {3, 2, 1}));
    EXPECT_FALSE(ListExt::IsEqual(a, {1, 2}));

    struct Case {
        std::vector<int> b;
        bool sameSize, expected;
    };
    // Order does not matter for containment, and the empty list is contained in any list. With
    // sameSize set, the lengths must agree too, so {3, 1} fails against three elements although
    // both values are present.
    const std::vector<Case> cases = {
        {{3, 1}, false, true}, {{3, 1}, true, false}, {{3, 1, 2}, true, true},
        {{4}, false, false},   {{}, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListExt::IsContain(a, c.b, c.sameSize), c.expected)
            << c.b.size() << " " << c.sameSize;

    // The empty list in the middle contributes nothing and leaves no gap.
    EXPECT_EQ(ListExt::Combine<int>({{1}, {}, {2, 3}}), (std::vector<int>{1, 2, 3}));
    const int array[] = {7, 8};
    EXPECT_EQ(ListExt::ToList(array), (std::vector<int>{7, 8}));
    // The separator goes between elements only, so there is none at the end and none for an empty
    // list.
    EXPECT_EQ(ListExt::Flatten({"a", "b", "c"}, ','), "a,b,c");
    EXPECT_EQ(ListExt::Flatten({}, ','), "");
}

TEST(ListExt, RandomPicksStayWithinTheList) {
    const std::vector<int> three = {1, 2, 3};
    EXPECT_EQ(ListExt::PickRandom(std::vector<int>{}), std::nullopt);
    EXPECT_TRUE(ListExt::PickRandoms(std::vector<int>{}, 2).empty());
    // A negative count is treated as a request for nothing.
    EXPECT_TRUE(ListExt::PickRandoms(three, -1).empty());
    for (int i = 0; i < 20; ++i) {
        const std::optional<int> one = ListExt::PickRandom(three);
        ASSERT_TRUE(one.has_value());
        EXPECT_TRUE(*one >= 1 && *one <= 3);
        // Asking for 5 out of 3 gives the whole list once; sorting removes the random order before
        // the comparison.
        EXPECT_EQ(Sorted(ListExt::PickRandoms(three, 5)), three);  // all, without repeats
        const std::vector<int> two = ListExt::PickRandoms(three, 2);
        ASSERT_EQ(two.size(), 2u);
        // The source values are distinct, so two equal picks would mean that one element was drawn
        // twice.
        EXPECT_NE(two[0], two[1]);

        std::vector<int> shuffled = {1, 2, 3, 4, 5};
        ListExt::Shuffle(shuffled);
        // A shuffle may leave any order, even the original one, so only the set of elements is
        // checked.
        EXPECT_EQ(Sorted(shuffled), (std::vector<int>{1, 2, 3, 4, 5}));
    }
}
