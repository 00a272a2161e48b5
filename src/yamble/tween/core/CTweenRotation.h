/*
 * Keeps angle steps and a repeat setting for a tween that works on a single value, the angle. Play
 * turns the steps into start and end pairs, and UpdateTween then moves the object through them.
 */
#pragma once
// Turns a UI object about z through angle steps, in degrees.
#include "yamble/tween/core/CTweenBase.h"
#include "yamble/tween/core/Shared.h"

namespace Yamble::Tween {

class CTweenRotation : public CTweenBase<TweenRotationData> {
  public:
    CTweenRotation(TargetType type, Engine::SceneObject& object, RotationData data);
    CTweenRotation(Engine::SceneObject& object, float rotation, float duration, Easing ease,
                   TargetType type);
    CTweenRotation(std::string id, TargetType type, Engine::SceneObject& object, RotationData data);
    CTweenRotation(std::string id, TargetType type, Engine::SceneObject& object,
                   StepArray<RotationData> data);
    CTweenRotation(std::string id, TargetType type, Engine::SceneObject& object,
                   StepArray<RotationData> data, LoopData loop);

    // Starts from the object's present angle, so calling it during a pass restarts the steps from
    // wherever the turn has got to.
    void Play() override;

    StepArray<RotationData> m_data;
};

}  // namespace Yamble::Tween
