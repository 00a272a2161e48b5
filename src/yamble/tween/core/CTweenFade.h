#pragma once
// Fades an object's alpha through steps. With flip on start, a fade towards opaque first
// snaps the object transparent, and a fade towards transparent snaps it opaque.
#include "yamble/tween/core/CTweenBase.h"
#include "yamble/tween/core/Shared.h"

namespace Yamble::Tween {

class CTweenFade : public CTweenBase<TweenFadeData> {
  public:
    // Linear, no delay.
    CTweenFade(Engine::SceneObject& object, float alpha, float duration, TargetType type,
               bool flipOnStart);
    CTweenFade(Engine::SceneObject& object, float alpha, float duration, float delay, Easing ease,
               TargetType type);
    CTweenFade(TargetType type, Engine::SceneObject& object, FadeData data);
    CTweenFade(std::string id, TargetType type, Engine::SceneObject& object,
               StepArray<FadeData> data, bool flipOnStart);
    CTweenFade(TargetType type, Engine::SceneObject& object, StepArray<FadeData> data,
               bool flipOnStart);
    CTweenFade(std::string id, TargetType type, Engine::SceneObject& object,
               StepArray<FadeData> data, LoopData loop, bool flipOnStart);

    // Reconfigures the steps, loop and flip; takes effect on the next Play.
    void Init(StepArray<FadeData> data, LoopData loop, bool flipOnStart);
    void Play() override;

    StepArray<FadeData> m_data;
    bool m_shouldFlipOnStart = false;
};

}  // namespace Yamble::Tween
