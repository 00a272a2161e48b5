#pragma once
// Turns step descriptions into steps at play time: each starts where the previous one ends,
// and a By value is added to that start. All numbers are fixed then, so repetitions replay
// the same ones.
#include <array>
#include <cstddef>
#include <vector>

#include "yamble/tween/core/Shared.h"
#include "yamble/tween/core/TweenLerpData.h"

namespace Yamble::Tween::Steps {

// The first N values read, a missing one as 0 (a target that could not read gives none).
template <std::size_t N>
std::array<float, N> Head(const std::vector<float>& values) {
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N && i < values.size(); ++i) out[i] = values[i];
    return out;
}

template <std::size_t N, class D, class ValueOf>
std::vector<TweenLerpData> Build(std::array<float, N> cur, const std::vector<D>& data,
                                 ValueOf valueOf) {
    std::vector<TweenLerpData> steps;
    steps.reserve(data.size());
    for (const D& d : data) {
        const std::array<float, N> value = valueOf(d);
        std::array<float, N> end = value;
        if (d.m_tween.m_tweenType == TweenType::By)
            for (std::size_t i = 0; i < N; ++i) end[i] = cur[i] + value[i];
        steps.emplace_back(std::vector<float>(cur.begin(), cur.end()),
                           std::vector<float>(end.begin(), end.end()), d.m_tween);
        cur = end;
    }
    return steps;
}

template <class D>
const std::vector<D>& Of(const StepArray<D>& data) {
    static const std::vector<D> none;
    return data ? *data : none;
}

}  // namespace Yamble::Tween::Steps
