#pragma once
// Counts a number shown in a text from one value to another, as a whole number.
#include "yamble/tween/core/CTweenBase.h"

namespace Yamble::Tween {

class CTweenNumber : public CTweenBase<TweenNumberData> {
  public:
    CTweenNumber(std::string id, TargetType type, Engine::SceneObject& object, NumberData data);
    CTweenNumber(std::string id, TargetType type, Engine::SceneObject& object, NumberData data,
                 LoopData loop);

    // One step from m_from to m_to; the text is never read.
    void Play() override;

    NumberData m_data;
};

}  // namespace Yamble::Tween
