/*
 * Describes a scale tween by its steps and repeat setting; nothing is scaled until Play has run
 * and the owner calls UpdateTween.
 */
#pragma once
// Scales an object through steps of (x, y) scale; writes leave the z scale at 0.
#include "yamble/tween/core/CTweenBase.h"
#include "yamble/tween/core/Shared.h"

namespace Yamble::Tween {

class CTweenScale : public CTweenBase<TweenScaleData> {
  public:
    CTweenScale(std::string id, Engine::SceneObject& object, Engine::Vec2 scale, float duration,
                float delay, Easing ease, TargetType type);
    CTweenScale(Engine::SceneObject& object, Engine::Vec2 scale, float duration, float delay,
                Easing ease, TargetType type);
    CTweenScale(TargetType type, Engine::SceneObject& object, ScaleData data);
    // The only short form that takes a loop, which suits a pulse: one step up, repeated as Yoyo.
    CTweenScale(TargetType type, Engine::SceneObject& object, ScaleData data, LoopData loop);
    CTweenScale(std::string id, TargetType type, Engine::SceneObject& object,
                StepArray<ScaleData> data);
    CTweenScale(std::string id, TargetType type, Engine::SceneObject& object,
                StepArray<ScaleData> data, LoopData loop);

    void Play() override;

    // Play reads this list afresh, so a change made between plays needs no new tween, and one made
    // during a pass waits for the next Play.
    StepArray<ScaleData> m_data;
};

}  // namespace Yamble::Tween
