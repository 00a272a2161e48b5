/*
 * Runs a number between two fixed ends as a single step, with no step list to build.
 */
#include "yamble/tween/core/CTweenNumber.h"

namespace Yamble::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, Engine::SceneObject& object,
                           NumberData data)
    : CTweenNumber(std::move(id), type, object, std::move(data), LoopData()) {}

CTweenNumber::CTweenNumber(std::string id, TargetType type, Engine::SceneObject& object,
                           NumberData data, LoopData loop)
    : CTweenBase(std::move(id), type, object, loop), m_data(std::move(data)) {}

// Both ends come from the data, so a count from 0 to 100 stopped at 40 starts again from 0.
void CTweenNumber::Play() {
    // The timing is copied into a new shared object, so the step does not share the one in m_data.
    TweenData tween(TweenType::To, m_data.m_easeType,
                    std::make_shared<Generic::TimeData>(m_data.m_timeData));
    m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to, std::move(tween)), m_loop);
}

}  // namespace Yamble::Tween
