#pragma once
// One keyframe of a playing step: blends its property from From to To over its Timing.
#include <optional>

#include "engine/core/Math.h"
#include "yamble/anim/YAnimClip.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Anim {

class AnimFrameController {
  public:
    AnimFrameController(FrameType type, const Tween::Timing& timing, Engine::Vec2 from,
                        Engine::Vec2 to)
        : Type(type), From(from), To(to), Timing(timing) {}
    AnimFrameController(const AnimFrameController&) = delete;
    AnimFrameController& operator=(const AnimFrameController&) = delete;

    FrameType Type;
    Engine::Vec2 From;
    Engine::Vec2 To;
    Tween::Timing Timing;

    // Starts over, delay included.
    void Start() { _lerper.emplace(Timing, From, To, true); }
    // True while waiting, blending and on the update that reaches the end; `value` is the
    // current blend.
    bool Animate(float dt, Engine::Vec2& value) {
        if (!_lerper) {
            value = From;
            return false;
        }
        const bool running = _lerper->Update(dt);
        value = _lerper->Lerp();
        return running;
    }

  private:
    std::optional<Tween::InterpolationVec2> _lerper;
};

}  // namespace Yamble::Anim
