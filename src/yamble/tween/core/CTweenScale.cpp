/*
 * Scales an object through steps of two components, starting from the scale it has when played.
 * The constructors funnel into the last one, supplying the object's name as id, a one-step array
 * or a default loop where the caller gives none.
 */
#include "yamble/tween/core/CTweenScale.h"

#include "yamble/tween/core/StepBuilder.h"

namespace Yamble::Tween {

CTweenScale::CTweenScale(std::string id, Engine::SceneObject& object, Engine::Vec2 scale,
                         float duration, float delay, Easing ease, TargetType type)
    : CTweenScale(std::move(id), type, object,
                  MakeSteps<ScaleData>({ScaleData(scale, duration, ease, delay)})) {}

CTweenScale::CTweenScale(Engine::SceneObject& object, Engine::Vec2 scale, float duration,
                         float delay, Easing ease, TargetType type)
    : CTweenScale(object.name, object, scale, duration, delay, ease, type) {}

CTweenScale::CTweenScale(TargetType type, Engine::SceneObject& object, ScaleData data)
    : CTweenScale(type, object, std::move(data), LoopData()) {}

// The id is copied from the object's name here, so renaming the object later leaves the tween's id
// unchanged.
CTweenScale::CTweenScale(TargetType type, Engine::SceneObject& object, ScaleData data,
                         LoopData loop)
    : CTweenScale(object.name, type, object, MakeSteps<ScaleData>({std::move(data)}), loop) {}

CTweenScale::CTweenScale(std::string id, TargetType type, Engine::SceneObject& object,
                         StepArray<ScaleData> data)
    : CTweenScale(std::move(id), type, object, std::move(data), LoopData()) {}

CTweenScale::CTweenScale(std::string id, TargetType type, Engine::SceneObject& object,
                         StepArray<ScaleData> data, LoopData loop)
    : CTweenBase(std::move(id), type, object, loop), m_data(std::move(data)) {}

// The x and y scales run as separate channels, so a step to (2, 1) from (1, 1) stretches the width
// alone. Played again during a pass, it starts from the scale reached so far.
void CTweenScale::Play() {
    auto steps =
        Steps::Build(Steps::Head<2>(m_tween.Values()), Steps::Of(m_data), [](const ScaleData& d) {
            return std::array{d.m_scale.x, d.m_scale.y};
        });
    m_tween.Play(std::move(steps), m_loop);
}

}  // namespace Yamble::Tween
