#pragma once
// A tween with a repeat setting and a completion callback, driven through ITween. Only Play
// differs between the concrete tweens: each turns its step descriptions into steps there.
#include <string>

#include "yamble/tween/core/CTween.h"
#include "yamble/tween/core/ITween.h"

namespace Yamble::Tween {

template <class T>
class CTweenBase : public ITween {
  public:
    CTweenBase(std::string id, TargetType type, Engine::SceneObject& object)
        : CTweenBase(std::move(id), type, object, LoopData()) {}
    CTweenBase(std::string id, TargetType type, Engine::SceneObject& object, LoopData loop)
        : m_tween(type, object, std::move(id)), m_loop(loop) {}

    const std::string& TweenId() const final { return m_tween.Id; }
    bool IsPlaying() const final { return m_tween.IsPlaying(); }
    void Setup() final {}
    void Play() override {}
    // Neither Stop nor FastForward calls back.
    void Stop() final { m_tween.Stop(); }
    void FastForward() final { m_tween.FastForward(); }
    // Calls back on the update that finishes, and again on every later update while idle.
    // Nothing of the tween is touched after the callback, so it may destroy the tween.
    bool UpdateTween(float dt) final {
        if (m_tween.UpdateTween(dt)) return true;
        if (m_callback) m_callback();
        return false;
    }

    CTweenBase& SetLoop(LoopData loop) {
        m_loop = loop;
        return *this;
    }
    CTweenBase& SetLoop(int count, Loop loop) { return SetLoop(LoopData(count, loop)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
        m_callback = std::move(callback);
        return *this;
    }
    CTweenBase& Start() {
        Play();
        return *this;
    }

  protected:
    CTween<T> m_tween;
    LoopData m_loop;
    OnCompleteCallback m_callback;
};

}  // namespace Yamble::Tween
