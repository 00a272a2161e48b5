#pragma once

namespace Yamble::Chrono {

struct TimerData {
    float Max = 0;         // seconds, the length
    float Cur = 0;         // seconds elapsed
    float Multiplier = 1;  // speed factor applied to each delta
};

}  // namespace Yamble::Chrono
