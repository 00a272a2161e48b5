/*
 * Constructors of the step descriptions: each step constructor here packs its duration and delay
 * into fresh time data of its own and passes that on to TweenData, whose short forms delegate to
 * the full one.
 */
#include "yamble/tween/core/TweenData.h"

namespace Yamble::Tween {

using Generic::RangeData;
using Generic::TimeData;

TweenData::TweenData(TweenType tweenType, Easing easeType, SharedTimeData timeData)
    : m_tweenType(tweenType), m_easeType(easeType), m_timeData(std::move(timeData)) {}

TweenData::TweenData(Easing easeType, SharedTimeData timeData)
    : TweenData(TweenType::To, easeType, std::move(timeData)) {}

TweenData::TweenData(SharedTimeData timeData)
    : TweenData(TweenType::To, Easing::Linear, std::move(timeData)) {}

MoveData::MoveData(Engine::Vec2 pos, float duration, TweenType tweenType, Easing ease, float delay)
    : m_pos(pos), m_tween(tweenType, ease, std::make_shared<TimeData>(duration, delay)) {}

// Only the duration can be a range here; the delay is built from 0.
MoveData::MoveData(Engine::Vec2 pos, RangeData duration, TweenType tweenType, Easing ease)
    : m_pos(pos), m_tween(tweenType, ease, std::make_shared<TimeData>(duration, RangeData(0))) {}

// No tween type is passed, so m_tween takes To and alpha is the end value itself. A By fade needs
// the constructor that accepts a whole TweenData; scale and rotation work the same.
FadeData::FadeData(float alpha, float duration, Easing ease, float delay)
    : m_alpha(alpha), m_tween(ease, std::make_shared<TimeData>(duration, delay)) {}

ScaleData::ScaleData(Engine::Vec2 scale, float duration, Easing ease, float delay)
    : m_scale(scale), m_tween(ease, std::make_shared<TimeData>(duration, delay)) {}

RotationData::RotationData(float rotation, float duration, Easing ease, float delay)
    : m_rotation(rotation), m_tween(ease, std::make_shared<TimeData>(duration, delay)) {}

}  // namespace Yamble::Tween
