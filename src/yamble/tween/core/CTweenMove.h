#pragma once
// Moves an object through position steps (anchored position on UI targets, world position
// on a transform).
#include "yamble/tween/core/CTweenBase.h"
#include "yamble/tween/core/Shared.h"

namespace Yamble::Tween {

class CTweenMove : public CTweenBase<TweenMoveData> {
  public:
    // One To step without delay.
    CTweenMove(std::string id, Engine::SceneObject& object, Engine::Vec2 pos, float duration,
               Easing ease, TargetType type);
    CTweenMove(Engine::SceneObject& object, Engine::Vec2 pos, Generic::RangeData duration,
               Easing ease, TargetType type);
    CTweenMove(Engine::SceneObject& object, Engine::Vec2 pos, float duration, Easing ease,
               TargetType type);
    CTweenMove(Engine::SceneObject& object, StepArray<MoveData> data, TargetType type);
    CTweenMove(TargetType type, Engine::SceneObject& object, MoveData data);
    CTweenMove(std::string id, TargetType type, Engine::SceneObject& object,
               StepArray<MoveData> data);
    CTweenMove(std::string id, TargetType type, Engine::SceneObject& object,
               StepArray<MoveData> data, LoopData loop);

    void Play() override;

    StepArray<MoveData> m_data;
};

}  // namespace Yamble::Tween
