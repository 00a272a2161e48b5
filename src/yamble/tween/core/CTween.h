#pragma once
// A tween of one property: a lerper over the target's data, written to the target after
// every update. Nothing runs by itself; the owner calls UpdateTween once per frame.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "yamble/tween/core/TweenErrors.h"
#include "yamble/tween/core/TweenLerper.h"
#include "yamble/tween/core/TweenTargetFactory.h"

namespace Yamble::Tween {

template <class T>
class CTween {
  public:
    CTween(TargetType type, Engine::SceneObject& object, std::string id)
        : Id(std::move(id)), m_target(TweenTargetFactory<T>::Create(type, object)) {}
    CTween(std::shared_ptr<ITweenTarget<T>> target, std::string id)
        : Id(std::move(id)), m_target(std::move(target)) {}
    CTween(std::shared_ptr<ITweenTarget<T>> target, std::vector<TweenLerpData> steps, LoopData loop)
        : m_target(std::move(target)) {
        Play(std::move(steps), loop);
    }
    CTween(std::shared_ptr<ITweenTarget<T>> target, std::vector<TweenLerpData> steps)
        : CTween(std::move(target), std::move(steps), LoopData()) {}
    CTween(std::shared_ptr<ITweenTarget<T>> target, TweenLerpData step)
        : CTween(std::move(target), std::vector<TweenLerpData>{std::move(step)}, LoopData()) {}

    // The lerper points into m_values, so a tween stays where it was built.
    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    std::string Id;

    // Reads the property now.
    const std::vector<float>& Values() {
        if (m_target) m_target->GetTargetData(m_values);
        return m_values.TargetData;
    }
    // Writes the property now.
    void SetValues(std::span<const float> values) {
        m_values.TargetData.assign(values.begin(), values.end());
        SetValues();
    }
    // Writes the held values to the target.
    void SetValues() {
        if (m_target) m_target->SetTargetData(m_values);
    }

    bool IsPlaying() const { return m_lerper.has_value(); }

    // Starts over from the first step; the paused flag is left as it is.
    void Play(std::vector<TweenLerpData> steps, LoopData loop) {
        m_lerper.reset();
        if (steps.empty()) {
            ReportTweenError("tween \"" + Id + "\": no steps to play");
            return;
        }
        m_lerper.emplace(m_values, std::move(steps), loop);
    }
    void Play(TweenLerpData step, LoopData loop) {
        Play(std::vector<TweenLerpData>{std::move(step)}, loop);
    }

    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // The property keeps its current value.
    void Stop() { m_lerper.reset(); }
    void FastForward() {
        if (!m_lerper) return;
        m_lerper->FastForward();
        SetValues();
        m_lerper.reset();
    }

    // True while playing (or paused); the update that finishes writes the exact end value.
    bool UpdateTween(float dt) {
        if (m_isPaused) return true;
        if (!m_lerper) return false;
        if (m_lerper->Lerping(dt)) {
            SetValues();
            return true;
        }
        m_lerper->SetDone();
        SetValues();
        m_lerper.reset();
        return false;
    }

  private:
    std::shared_ptr<ITweenTarget<T>> m_target;  // none when the object cannot take this tween
    T m_values;
    std::optional<TweenLerper> m_lerper;  // none: not playing
    bool m_isPaused = false;
};

}  // namespace Yamble::Tween
