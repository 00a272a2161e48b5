#pragma once
// A one-shot timer that a `Tween::COneShot` field can run like an animation: the field's
// update drives it, its end clears the field and then runs the field's completion.
#include "yamble/chrono/ObservableTimer.h"

namespace Quendle::Promo {

struct OneShotTimer : Yamble::Chrono::ObservableTimer {
    using ObservableTimer::ObservableTimer;
    void Update(float dt) { UpdateTimer(dt); }
};

}  // namespace Quendle::Promo
