#include "quendle/food/QDClock.h"

#include <cmath>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "quendle/food/SfxOf.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/food/FoodFx.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;

void QDClock::InitClock(Yamble::Core::ISceneStarter& starter) {
    _sfx.Reset(SfxOf(starter));
}

void QDClock::UpdateClock(float dt) {
    _twRotation.Update(dt);
}

void QDClock::Animate(std::function<void()> onDone) {
    _counter = 0;
    Yamble::Food::PlaySfx(_sfx.Get(), sfxTickId);
    Rotate([this, onDone = std::move(onDone)] {
        if (onDone) onDone();
        Yamble::Food::PlaySfx(_sfx.Get(), sfxDoneId);
    });
}

void QDClock::Rotate(std::function<void()> onDone) {
    _counter += 1;
    // The sweep that ends with the counter at count + 1 is the last: count + 1 sweeps.
    auto next = [this, onDone = std::move(onDone)]() mutable {
        if (_counter <= count)
            Rotate(std::move(onDone));
        else if (onDone)
            onDone();
    };
    _twRotation.Start(std::move(next), Yamble::Tween::Timing(duration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { Step(t); });
}

// The short hand closes in on this sweep's angle from wherever it is, landing there at t = 1;
// the long hand turns once clockwise, from 0 at every sweep.
void QDClock::Step(float t) {
    if (Engine::Image* hand = imgHandShort.Get()) {
        const float r = hand->Rect().localEulerAngles.z;
        ImageExtensions::SetRotation(*hand, std::lerp(r, rotation * float(_counter), t));
    }
    if (Engine::Image* hand = imgHandLong.Get()) ImageExtensions::SetRotation(*hand, -359 * t);
}

}  // namespace Quendle::Food
