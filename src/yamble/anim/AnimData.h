#pragma once
// One designer-set frame animation: its sprites, frame length, pauses and looping.
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "yamble/generics/RangeData.h"

namespace Yamble::Anim {

class AnimData {
  public:
    std::string id;
    std::vector<Engine::SpritePtr> sprites;
    Generic::RangeData duration;  // seconds per frame
    Generic::RangeData delay;     // seconds before the animation and between cycles
    int loop = 0;                 // 0 once, n > 0 n cycles, negative without end
    bool pingPong = false;
    float maxSize = 0;  // when > 0 each frame is fitted to this size

    bool LoopForever() const { return loop < 0; }
    bool ShouldLoop() const { return loop != 0; }

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &AnimData::id);
        f.Field("sprites", &AnimData::sprites);
        f.Field("duration", &AnimData::duration);
        f.Field("delay", &AnimData::delay);
        f.Field("loop", &AnimData::loop);
        f.Field("pingPong", &AnimData::pingPong);
        f.Field("maxSize", &AnimData::maxSize);
    }
};

}  // namespace Yamble::Anim
