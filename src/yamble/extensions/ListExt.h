/*
 * Offers lookups, loops, in-place edits, searches and random picks on vectors that the caller
 * owns. The ListCallback concepts reject a callback of the wrong shape at the call itself, and
 * ItemOf lets one loop serve const and mutable lists. The optional lookups and PickRandom return
 * copies, while the loops, TryFind and Push give out references into the list, which a
 * reallocation invalidates. PickRandom, PickRandoms and Shuffle draw from the generator that
 * MathExtensions returns, so each call advances a sequence shared with other users of it.
 */
#pragma once
// List helpers over std::vector. "None" results are empty optionals; random picks use the
// run's generator.
#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Core {

// The callback shapes the list helpers take.
namespace ListCallback {
// Tested as F& because the helpers call the same callback object repeatedly as an lvalue.
template <class F, class T>
concept Mapper = std::invocable<F&, const T&>;
// The result must convert back to A, since Fold feeds it into the next call.
template <class F, class T, class A>
concept Reducer = std::convertible_to<std::invoke_result_t<F&, A, const T&>, A>;
template <class F, class T>
concept Iterator = std::invocable<F&, T&, int>;
// The two flags say whether the element is the first and whether it is the last by index, whatever
// the visiting order.
template <class F, class T>
concept IteratorWithPointer = std::invocable<F&, T&, int, bool, bool>;
// The element type of a list as its loops see it: const for a const list.
template <class L>
using ItemOf = std::remove_reference_t<decltype(*std::declval<L&>().begin())>;
}  // namespace ListCallback

struct ListExt {
    template <class T>
    static std::optional<T> First(const std::vector<T>& list) {
        return list.empty() ? std::nullopt : std::optional<T>(list.front());
    }
    template <class T>
    static std::optional<T> Last(const std::vector<T>& list) {
        return list.empty() ? std::nullopt : std::optional<T>(list.back());
    }
    template <class T>
    static std::optional<T> TryGet(const std::vector<T>& list, int idx) {
        if (idx < 0 || std::size_t(idx) >= list.size()) return std::nullopt;
        return list[std::size_t(idx)];
    }
    // The first element that is not null (pointers, Refs, optionals); null when none is.
    template <class T>
    static T GetNullable(const std::vector<T>& list) {
        // The explicit cast admits types whose conversion to bool is explicit, such as optionals.
        for (const T& item : list)
            if (static_cast<bool>(item)) return item;
        return T{};
    }

    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <class T>
    static bool IsLastIdx(const std::vector<T>& list, int idx) {
        // Without the empty check, index -1 would count as the last one of an empty list.
        return !list.empty() && idx == int(list.size()) - 1;
    }

    template <class L, ListCallback::Iterator<ListCallback::ItemOf<L>> F>
    static void Loop(L& list, F&& iter) {
        // The size is read again on each pass, so elements that the callback appends are visited
        // too. Appending may reallocate, after which the callback must no longer use its element
        // reference.
        for (int i = 0; i < int(list.size()); ++i) iter(list[std::size_t(i)], i);
    }
    template <class L, ListCallback::IteratorWithPointer<ListCallback::ItemOf<L>> F>
    static void LoopWithPointer(L& list, F&& iter) {
        // The last index is fixed before the loop, so the callback must not shrink the list. An
        // empty list gives -1 and no calls.
        const int last = int(list.size()) - 1;
        for (int i = 0; i <= last; ++i) iter(list[std::size_t(i)], i, i == 0, i == last);
    }
    template <class L, ListCallback::IteratorWithPointer<ListCallback::ItemOf<L>> F>
    static void LoopReverse(L& list, F&& iter) {
        const int last = int(list.size()) - 1;
        // Flags follow the index, not the visit: for three elements the first call gets index 2
        // with the last flag set, and the final call gets index 0 with the first flag set.
        for (int i = last; i >= 0; --i) iter(list[std::size_t(i)], i, i == 0, i == last);
    }

    template <class T, ListCallback::Mapper<T> F>
    static auto Map(const std::vector<T>& list, F&& mapper) {
        // The decay lets a mapper return a reference: the output then holds copies, as a vector
        // cannot store references.
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
        out.reserve(list.size());
        for (const T& item : list) out.push_back(mapper(item));
        return out;
    }
    template <class T, class A, ListCallback::Reducer<T, A> F>
    static A Fold(const std::vector<T>& list, A initial, F&& reducer) {
        // Runs front to back and moves the accumulator into each call, so a growing string or
        // vector need not be copied per element. An empty list returns the initial value.
        for (const T& item : list) initial = reducer(std::move(initial), item);
        return initial;
    }

    template <class T>
    static void Swap(std::vector<T>& list, int a, int b) {
        // Neither index is checked; both must lie within the list.
        std::swap(list[std::size_t(a)], list[std::size_t(b)]);
    }
    template <class T>
    static T& Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        // The reference holds only until the list reallocates or this element is removed.
        return list.back();
    }
    template <class T>
    static bool RemoveLast(std::vector<T>& list) {
        if (list.empty()) return false;
        list.pop_back();
        return true;
    }
    // Removes the matching elements and hands them back, in their order.
    template <class T, class P>
    static std::vector<T> RemoveWhere(std::vector<T>& list, P&& predicate) {
        std::vector<T> removed;
        // A stable partition keeps the order within both groups: removing the even numbers from 1,
        // 2, 3, 4 leaves 1, 3 and returns 2, 4.
        auto keep = std::stable_partition(list.begin(), list.end(),
                                          [&](const T& item) { return !predicate(item); });
        // The matches are moved out before the erase, which destroys what is left in the tail.
        std::move(keep, list.end(), std::back_inserter(removed));
        list.erase(keep, list.end());
        return removed;
    }
    template <class L, class P, class Found, class NotFound>
    static void TryFind(L& list, P&& predicate, Found&& found, NotFound&& notFound) {
        // Exactly one of the two callbacks runs, and only for the first match; on a mutable list
        // `found` may change the element in place.
        auto it = std::find_if(list.begin(), list.end(), predicate);
        if (it != list.end())
            found(*it);
        else
            notFound();
    }

    template <class T>
    static bool IsEqual(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }
    // Every element of b occurs in a; with shouldSameSize the counts must match as well.
    template <class T>
    static bool IsContain(const std::vector<T>& a, const std::vector<T>& b, bool shouldSameSize) {
        // Only the sizes are compared, not how often a value occurs: 1, 2, 2 contains 1, 1, 2 even
        // with this flag, because each element is looked up separately.
        if (shouldSameSize && a.size() != b.size()) return false;
        return std::all_of(b.begin(), b.end(), [&](const T& item) {
            return std::find(a.begin(), a.end(), item) != a.end();
        });
    }
    template <class T>
    static std::vector<T> Combine(const std::vector<std::vector<T>>& lists) {
        std::vector<T> out;
        for (const auto& list : lists) out.insert(out.end(), list.begin(), list.end());
        return out;
    }
    // A list copy of an array (a C array, std::array, span...).
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> ToList(const R& array) {
        return {std::ranges::begin(array), std::ranges::end(array)};
    }

    static std::string Flatten(const std::vector<std::string>& strings, char separator);

    template <class T>
    static std::optional<T> PickRandom(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        // The upper bound is exclusive, so the size itself is never drawn as an index. The empty
        // check above keeps the range from being empty.
        return list[std::size_t(MathExtensions::GetRandom().RangeInt(0, int(list.size())))];
    }
    // Up to `count` elements drawn without replacement, in draw order.
    template <class T>
    static std::vector<T> PickRandoms(const std::vector<T>& list, int count) {
        // Drawing from a copy leaves the caller's list untouched.
        std::vector<T> rest = list;
        std::vector<T> picked;
        // A negative count becomes 0 and a large one the list's size, so the loop never draws from
        // an empty remainder.
        count = std::clamp(count, 0, int(rest.size()));
        Engine::Random& random = MathExtensions::GetRandom();
        for (int i = 0; i < count; ++i) {
            auto at = rest.begin() + random.RangeInt(0, int(rest.size()));
            picked.push_back(std::move(*at));
            // Erasing the moved-from slot is what prevents a second draw of it; equal values at
            // other positions can still be picked.
            rest.erase(at);
        }
        return picked;
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::Random& random = MathExtensions::GetRandom();
        for (int n = int(list.size()); n > 1;) {
            // The draw covers the first n slots, including the last of them, so an element may
            // stay in place. With three elements, slot 2 is filled from 0 to 2, then slot 1 from 0
            // to 1, and slot 0 keeps the remainder.
            const int k = random.RangeInt(0, n);
            --n;
            std::swap(list[std::size_t(k)], list[std::size_t(n)]);
        }
    }
};

}  // namespace Yamble::Core
