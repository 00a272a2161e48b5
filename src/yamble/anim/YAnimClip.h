#pragma once
// A clip: the keyframes of one property, authored as a data asset (*.clip.json).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "yamble/tween/easing/Easing.h"
#include "yamble/tween/interpolation/Timing.h"

namespace Yamble::Anim {

// Stored in data assets, so the numbers never change. Every value travels as (x, y);
// single-valued properties use x.
enum class FrameType : std::int32_t {
    Position = 0,
    Scale = 1,
    Rotation = 2,
    Sprite = 3,
    Alpha = 4,
};
inline constexpr int kFrameTypeCount = 5;

class AnimFrame {
  public:
    std::vector<float> to;  // x, and y when given (0 otherwise)
    float duration = 0;     // seconds
    float delay = 0;        // seconds
    Tween::Easing easing = Tween::Easing::Linear;

    Engine::Vec2 To() const { return {to.empty() ? 0.0f : to[0], to.size() > 1 ? to[1] : 0.0f}; }
    Tween::Timing Timing() const { return Tween::Timing(duration, delay, easing, 0); }

    template <class F>
    static void Describe(F& f) {
        f.Field("to", &AnimFrame::to);
        f.Field("duration", &AnimFrame::duration);
        f.Field("delay", &AnimFrame::delay);
        f.Field("easing", &AnimFrame::easing);
    }
};

class YAnimClip {
  public:
    static constexpr const char* kAssetKind = "clip";

    FrameType type = FrameType::Position;
    std::vector<AnimFrame> frames;  // in play order

    template <class F>
    static void Describe(F& f) {
        f.Field("type", &YAnimClip::type);
        f.Field("frames", &YAnimClip::frames);
    }
};

}  // namespace Yamble::Anim
