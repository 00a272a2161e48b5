#pragma once
// Plays the tween components of its object and everything below it through one chainer.
// One of the few pieces that run themselves: it sets up on its first frame and then advances
// its chainer every frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "yamble/tween/chainer/CTweenChainer.h"

namespace Yamble::Tween {

class TweenChainer : public Engine::Component {
  public:
    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playAtStart;    // tween ids played on the first frame
    std::unique_ptr<CTweenChainer> m_tweener;  // none until the first frame

    // Before the first frame there is nothing registered: these do nothing.
    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // Ends what runs (at its end values), then plays the start tweens again.
    void Replay();

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_tweenerType", &TweenChainer::m_tweenerType);
        f.Field("m_playAtStart", &TweenChainer::m_playAtStart);
    }

  private:
    void SetupChainer();
};

}  // namespace Yamble::Tween
