#pragma once
// A member that keeps its animation running for a while and then plays the next animation.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/anim/IAnimatable.h"
#include "yamble/chrono/ObservableTimer.h"

namespace Yamble::Anim {

class YAnimatorTimer : public Engine::Component, public IAnimatable, public IAnimComponent {
  public:
    std::string id;
    float duration = 0;  // seconds
    std::string nextAnimId;

    const std::string& Id() const override { return id; }
    void InitAnimator(YAnimController& controller) override;
    void Play() override;
    // True until the update on which the timer fires; false on that one and without a timer.
    bool Animate(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &YAnimatorTimer::id);
        f.Field("duration", &YAnimatorTimer::duration);
        f.Field("nextAnimId", &YAnimatorTimer::nextAnimId);
    }

  private:
    Engine::Ref<YAnimController> _controller;
    std::optional<Chrono::ObservableTimer> _timer;
};

}  // namespace Yamble::Anim
