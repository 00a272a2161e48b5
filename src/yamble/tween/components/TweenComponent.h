#pragma once
// The common part of the designer-placed tweens: an id, a target type, a repeat setting, and
// the engine tween that Setup builds from the component's step descriptions. The components
// never update themselves; their owner (a chainer or a screen manager) drives them.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "yamble/tween/components/TweenCommonData.h"
#include "yamble/tween/core/ITween.h"
#include "yamble/tween/core/TweenTypes.h"

namespace Yamble::Tween {

template <class Tween>
class TweenComponent : public Engine::Component, public ITween {
  public:
    TweenCommonData m_tweenData;
    TargetType m_type = TargetType::Image;
    LoopData m_loopData;
    std::unique_ptr<Tween> m_tween;  // none until Setup

    const std::string& TweenId() const final { return m_tweenData.m_id; }
    bool IsPlaying() const final { return m_tween && m_tween->IsPlaying(); }
    // Before Setup there is nothing to drive: the operations do nothing.
    void Play() final {
        if (m_tween) m_tween->Play();
    }
    void Stop() final {
        if (m_tween) m_tween->Stop();
    }
    void FastForward() final {
        if (m_tween) m_tween->FastForward();
    }
    bool UpdateTween(float dt) final { return m_tween && m_tween->UpdateTween(dt); }

  protected:
    Engine::SceneObject& TweenObject() { return m_tweenData.GetTweenObject(Object()); }

    template <class F>
    static void DescribeCommon(F& f) {
        f.Field("m_tweenData", &TweenComponent::m_tweenData);
        f.Field("m_type", &TweenComponent::m_type);
        f.Field("m_loopData", &TweenComponent::m_loopData);
    }
};

}  // namespace Yamble::Tween
