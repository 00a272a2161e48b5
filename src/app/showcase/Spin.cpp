/*
 * Advances a rotation and an optional sine-shaped scale swing from the frame's delta.
 */
#include "app/showcase/Spin.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace App::Showcase {

void Spin::Update(float dt) {
    auto& rt = Rect();
    // The pulse multiplies this starting scale, not last frame's result, so it cannot compound; a
    // pulse of 0.1 swings between 0.9 and 1.1 times it.
    if (_time == 0) {
        _baseScaleX = rt.localScale.x;
        _baseScaleY = rt.localScale.y;
    }
    _time += dt;
    rt.localEulerAngles.z = std::fmod(rt.localEulerAngles.z + degreesPerSecond * dt, 360.0f);
    if (pulse != 0) {
        float k = 1 + pulse * std::sin(_time * pulseSpeed * 6.2831853f);
        rt.localScale.x = _baseScaleX * k;
        rt.localScale.y = _baseScaleY * k;
    }
}

}  // namespace App::Showcase
