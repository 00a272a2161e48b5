/*
 * Moves an object through two-component position steps. The shorter constructors fill in the
 * object's name as id, a one-step array or a default loop, and pass on to the last one. Play reads
 * the current position and starts the underlying tween from it.
 */
#include "yamble/tween/core/CTweenMove.h"

#include "yamble/tween/core/StepBuilder.h"

namespace Yamble::Tween {

CTweenMove::CTweenMove(std::string id, Engine::SceneObject& object, Engine::Vec2 pos,
                       float duration, Easing ease, TargetType type)
    : CTweenMove(std::move(id), type, object,
                 MakeSteps<MoveData>({MoveData(pos, duration, TweenType::To, ease, 0)})) {}

// Hands the range on to MoveData as it is, without a delay argument, where the float version
// passes a delay of 0.
CTweenMove::CTweenMove(Engine::SceneObject& object, Engine::Vec2 pos, Generic::RangeData duration,
                       Easing ease, TargetType type)
    : CTweenMove(object.name, type, object,
                 MakeSteps<MoveData>({MoveData(pos, duration, TweenType::To, ease)})) {}

CTweenMove::CTweenMove(Engine::SceneObject& object, Engine::Vec2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(object.name, object, pos, duration, ease, type) {}

CTweenMove::CTweenMove(Engine::SceneObject& object, StepArray<MoveData> data, TargetType type)
    : CTweenMove(object.name, type, object, std::move(data)) {}

// The step is taken as given, so its own tween type, easing and timing apply instead of a fixed
// To.
CTweenMove::CTweenMove(TargetType type, Engine::SceneObject& object, MoveData data)
    : CTweenMove(object.name, type, object, MakeSteps<MoveData>({std::move(data)})) {}

CTweenMove::CTweenMove(std::string id, TargetType type, Engine::SceneObject& object,
                       StepArray<MoveData> data)
    : CTweenMove(std::move(id), type, object, std::move(data), LoopData()) {}

CTweenMove::CTweenMove(std::string id, TargetType type, Engine::SceneObject& object,
                       StepArray<MoveData> data, LoopData loop)
    : CTweenBase(std::move(id), type, object, loop), m_data(std::move(data)) {}

// The start is the position at the time of Play, not of construction. A rect put at (100, 40)
// after the tween was built for (100, 50) therefore slides up by 10.
void CTweenMove::Play() {
    auto steps =
        Steps::Build(Steps::Head<2>(m_tween.Values()), Steps::Of(m_data), [](const MoveData& d) {
            return std::array{d.m_pos.x, d.m_pos.y};
        });
    m_tween.Play(std::move(steps), m_loop);
}

}  // namespace Yamble::Tween
