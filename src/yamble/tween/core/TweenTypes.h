#pragma once
// The small vocabulary shared by every tween: how a step's value is meant, how a tween
// repeats, which kind of object it drives, and its completion callback. The enum numbers are
// stored in scene data, so they never change.
#include <cstdint>
#include <functional>

namespace Yamble::Tween {

enum class TweenType : std::int32_t {
    To = 0,  // the step's value is the absolute target
    By = 1,  // the step's value is added to where the step starts
};

enum class Loop : std::int32_t {
    Restart = 0,
    Yoyo = 1,
};

enum class TargetType : std::int32_t {
    Image = 0,
    CanvasGroup = 1,
    UIRect = 2,
    Text = 3,
    Transform = 4,
    SpriteRenderer = 5,
};

using OnCompleteCallback = std::function<void()>;

struct LoopData {
    LoopData() = default;
    // A count alone restarts.
    explicit LoopData(std::int32_t count) : m_loopCount(count) {}
    LoopData(std::int32_t count, Loop type) : m_loopCount(count), m_loopType(type) {}

    // 0 plays once, n > 0 plays n further passes, a negative count repeats for ever.
    std::int32_t m_loopCount = 0;
    Loop m_loopType = Loop::Restart;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_loopCount", &LoopData::m_loopCount);
        f.Field("m_loopType", &LoopData::m_loopType);
    }
};

}  // namespace Yamble::Tween
