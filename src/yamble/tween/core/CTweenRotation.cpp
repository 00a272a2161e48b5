/*
 * Turns an object through a chain of angle steps, each starting where the one before it ended.
 * Play builds the chain in its own loop, since a step's start angle is folded while the angle
 * carried forward is not. The constructors only store the steps and loop.
 */
#include "yamble/tween/core/CTweenRotation.h"

#include "yamble/tween/core/StepBuilder.h"

namespace Yamble::Tween {

CTweenRotation::CTweenRotation(TargetType type, Engine::SceneObject& object, RotationData data)
    : CTweenRotation(object.name, type, object, std::move(data)) {}

CTweenRotation::CTweenRotation(Engine::SceneObject& object, float rotation, float duration,
                               Easing ease, TargetType type)
    : CTweenRotation(type, object, RotationData(rotation, duration, ease, 0)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Engine::SceneObject& object,
                               RotationData data)
    : CTweenRotation(std::move(id), type, object, MakeSteps<RotationData>({std::move(data)})) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Engine::SceneObject& object,
                               StepArray<RotationData> data)
    : CTweenRotation(std::move(id), type, object, std::move(data), LoopData()) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Engine::SceneObject& object,
                               StepArray<RotationData> data, LoopData loop)
    : CTweenBase(std::move(id), type, object, loop), m_data(std::move(data)) {}

// A step starts from the folded angle (so a turn from 270 runs from -90), while a By step
// adds to the unfolded one.
void CTweenRotation::Play() {
    // The angle at the time of Play; from here on it tracks the unfolded end of the latest step.
    float cur = Steps::Head<1>(m_tween.Values())[0];
    std::vector<TweenLerpData> steps;
    steps.reserve(Steps::Of(m_data).size());
    for (const RotationData& d : Steps::Of(m_data)) {
        // Only angles above 180 are folded: 270 becomes -90, so a To step to 0 turns 90 degrees
        // instead of 270, while exactly 180 stays.
        const float start = cur > 180 ? cur - 360 : cur;
        const float end =
            d.m_tween.m_tweenType == TweenType::By ? cur + d.m_rotation : d.m_rotation;
        steps.emplace_back(start, end, d.m_tween);
        cur = end;
    }
    // With no step data the list is empty, and the tween reports an error and stays idle.
    m_tween.Play(std::move(steps), m_loop);
}

}  // namespace Yamble::Tween
