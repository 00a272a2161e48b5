/*
 * Holds the colour steps and repeat setting of a tween that stays idle after construction until
 * Play, and then advances only through UpdateTween.
 */
#pragma once
// Blends an object's colour (r, g, b, a) through colour steps.
#include "yamble/tween/core/CTweenBase.h"
#include "yamble/tween/core/Shared.h"

namespace Yamble::Tween {

class CTweenColor : public CTweenBase<TweenColorData> {
  public:
    CTweenColor(Engine::SceneObject& object, Engine::Color color, float duration, float delay,
                Easing ease, TargetType type);
    CTweenColor(std::string id, TargetType type, Engine::SceneObject& object,
                StepArray<ColorData> data);
    CTweenColor(std::string id, TargetType type, Engine::SceneObject& object,
                StepArray<ColorData> data, LoopData loop);

    void Play() override;

    // Read on each Play, so steps replaced during a pass wait for the next one.
    StepArray<ColorData> m_data;
};

}  // namespace Yamble::Tween
