#pragma once
// One step: waits out its delay, then blends Values from a start array to an end array by
// its eased, clamped progress.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "yamble/chrono/Timer.h"
#include "yamble/generics/TimeData.h"
#include "yamble/tween/core/TweenData.h"

namespace Yamble::Tween {

class TweenLerpData {
  public:
    TweenLerpData(float start, float end, TweenData tweenData);
    TweenLerpData(std::vector<float> start, std::vector<float> end, TweenData tweenData);
    TweenLerpData(float start, float end, const Generic::TimeData& timeData);
    TweenLerpData(float start, float end, float duration, float delay);
    TweenLerpData(std::vector<float> start, std::vector<float> end, float duration, float delay);
    TweenLerpData(Engine::Vec2 start, Engine::Vec2 end, float duration, float delay);

    // True while the step is waiting or blending. Every step spends at least one update
    // waiting, and the time beyond the delay is not carried into the blend.
    bool Lerping(float dt);
    void Lerp(float percentage);
    // Jumps to the end and stops timing.
    void Done();
    // Back to the start with a fresh delay drawn.
    void Replay();
    // Exchanges start and end, so the step plays backwards.
    void Swap();
    void SetValues(std::span<const float> values);
    void Init(std::vector<float> start, std::vector<float> end, TweenData tweenData);

    std::vector<float> Values;  // the blended value

  private:
    void EnsureTimeData();

    std::vector<float> m_start;
    std::vector<float> m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_lerpTimer;
    std::optional<Chrono::Timer> m_delayTimer;
};

}  // namespace Yamble::Tween
