/*
 * Times and blends one tween step. Every constructor ends in the one taking two arrays and a
 * TweenData, which makes sure there is time data and calls Replay. From there Lerping runs the
 * delay timer, replaces it with the blend timer, and writes Values through Lerp until the progress
 * passes 1. Between calls at most one of the two timers exists; with neither, the step is
 * finished.
 */
#include "yamble/tween/core/TweenLerpData.h"

#include <algorithm>

#include "yamble/extensions/MathExtensions.h"
#include "yamble/tween/easing/CEasings.h"

namespace Yamble::Tween {

namespace {

SharedTimeData MakeTime(float duration, float delay) {
    return std::make_shared<Generic::TimeData>(duration, delay);
}

float Draw(Generic::RangeData& range) {
    return range.GetRand(Core::MathExtensions::GetRandom());
}

// A zero-length step has no defined progress at zero elapsed time; it shows its end then,
// and ends once any time has passed.
float Progress(const Chrono::TimerData& t) {
    if (t.Max > 0) return t.Cur / t.Max;
    // The 2 only has to be above 1: Lerping tests p > 1, so a progress of exactly 1 still blends,
    // shows the end and reports the step as running.
    return t.Cur > t.Max ? 2.0f : 1.0f;
}

}  // namespace

TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(std::vector<float>{start}, std::vector<float>{end}, std::move(tweenData)) {}

TweenLerpData::TweenLerpData(std::vector<float> start, std::vector<float> end, TweenData tweenData)
    : m_start(std::move(start)), m_end(std::move(end)), m_tweenData(std::move(tweenData)) {
    // Must precede Replay, which draws the delay from the time data.
    EnsureTimeData();
    Replay();
}

// Copies the time data, so draws for this step leave the caller's ranges alone.
TweenLerpData::TweenLerpData(float start, float end, const Generic::TimeData& timeData)
    : TweenLerpData(start, end, TweenData(std::make_shared<Generic::TimeData>(timeData))) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(start, end, TweenData(MakeTime(duration, delay))) {}

TweenLerpData::TweenLerpData(std::vector<float> start, std::vector<float> end, float duration,
                             float delay)
    : TweenLerpData(std::move(start), std::move(end), TweenData(MakeTime(duration, delay))) {}

TweenLerpData::TweenLerpData(Engine::Vec2 start, Engine::Vec2 end, float duration, float delay)
    : TweenLerpData(std::vector<float>{start.x, start.y}, std::vector<float>{end.x, end.y},
                    TweenData(MakeTime(duration, delay))) {}

bool TweenLerpData::Lerping(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return true;
        // The duration is drawn only now, so each replay gets a new one as well as a new delay.
        m_lerpTimer.emplace(Draw(m_tweenData.m_timeData->duration));
        m_delayTimer.reset();
        return true;
    }
    if (!m_lerpTimer) return false;
    m_lerpTimer->UpdateTimer(dt);
    const float p = Progress(m_lerpTimer->Data());
    if (p > 1) {
        m_lerpTimer.reset();
        // Values still holds the last blend here; TweenLerper follows up with SetDone, which
        // publishes the exact end.
        return false;
    }
    Lerp(p);
    return true;
}

void TweenLerpData::Lerp(float percentage) {
    // Overshooting curves such as back are flattened at the ends.
    const float e = std::clamp(CEasings::GetEasing(percentage, m_tweenData.m_easeType), 0.0f, 1.0f);
    // Arrays of unequal length blend only their common part. Going from 10 to 20 with e at 0.25
    // gives 12.5.
    const std::size_t n = std::min({Values.size(), m_start.size(), m_end.size()});
    for (std::size_t i = 0; i < n; ++i) Values[i] = m_start[i] + e * (m_end[i] - m_start[i]);
}

void TweenLerpData::Done() {
    m_lerpTimer.reset();
    m_delayTimer.reset();
    Values.assign(m_end.begin(), m_end.end());
}

void TweenLerpData::Replay() {
    // assign keeps the capacity: replaying a step allocates nothing.
    Values.assign(m_start.begin(), m_start.end());
    m_delayTimer.emplace(Draw(m_tweenData.m_timeData->delay));
    m_lerpTimer.reset();
}

void TweenLerpData::Swap() {
    // Values and the timers are untouched, so a Replay has to follow for Values to show the new
    // start, as TweenLerper does through Reset.
    const std::size_t n = std::min(m_start.size(), m_end.size());
    for (std::size_t i = 0; i < n; ++i) std::swap(m_start[i], m_end[i]);
}

void TweenLerpData::SetValues(std::span<const float> values) {
    Values.assign(values.begin(), values.end());
}

void TweenLerpData::Init(std::vector<float> start, std::vector<float> end, TweenData tweenData) {
    m_start = std::move(start);
    m_end = std::move(end);
    m_tweenData = std::move(tweenData);
    EnsureTimeData();
    Replay();
}

// Code may hand in a record whose time data was never set; that is a step without delay
// or duration, not a crash.
void TweenLerpData::EnsureTimeData() {
    if (!m_tweenData.m_timeData) m_tweenData.m_timeData = std::make_shared<Generic::TimeData>();
}

}  // namespace Yamble::Tween
