#pragma once
// What the tap game's controller tells its elements, one record per event.
#include <cmath>

#include "engine/core/Math.h"

namespace Yamble::ArcadeShooting {

struct YArcShootObjectModel;

struct CountingDownEv {
    float Dt = 0;       // the frame delta
    float Counter = 0;  // seconds left in the countdown
    int IntCounter() const { return int(std::ceil(Counter)); }
};

struct TappedObjectEv {
    const YArcShootObjectModel* Model = nullptr;  // the tapped object's kind
    Engine::Vec2 Pos;                             // its world position at the tap
    int CurScore = 0;                             // the score after the tap
};

struct InitGameEv {
    int HighScore = 0;  // the saved best
    float Time = 0;     // the play time in seconds
};

}  // namespace Yamble::ArcadeShooting
