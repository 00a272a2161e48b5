/*
 * Builds each component's engine tween from its id, target type, target object, step data and loop
 * setting. A repeated Setup replaces m_tween, so the earlier tween is destroyed with its progress,
 * and later Play, Stop and UpdateTween calls reach the new one.
 */
#include "yamble/tween/components/TweenComponents.h"

#include "yamble/tween/core/Shared.h"

namespace Yamble::Tween {

// The component owns its tween, so lending it the step list without ownership is safe.

void TweenMove::Setup() {
    // The target object is looked up here, so a later change of m_otherTarget is picked up by the
    // next Setup.
    m_tween = std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, TweenObject(),
                                           Unowned(m_moveData), m_loopData);
}

void TweenRotation::Setup() {
    m_tween = std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, TweenObject(),
                                               Unowned(m_rotationData), m_loopData);
}

void TweenScale::Setup() {
    m_tween = std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, TweenObject(),
                                            Unowned(m_scaleData), m_loopData);
}

void TweenFade::Setup() {
    m_tween = std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, TweenObject(),
                                           Unowned(m_fadeData), m_loopData, m_shouldFlipOnStart);
}

void TweenColor::Setup() {
    m_tween = std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, TweenObject(),
                                            Unowned(m_colorData), m_loopData);
}

void TweenNumber::Setup() {
    // The number tween takes one record instead of a step list, so nothing is lent through
    // Unowned.
    m_tween = std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, TweenObject(), m_numData,
                                             m_loopData);
}

}  // namespace Yamble::Tween
