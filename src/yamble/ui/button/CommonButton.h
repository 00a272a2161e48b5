#pragma once
// A tappable object with press feedback: a tap plays the button's tween (a small pulse unless
// another is given; one still running is left to finish) and then calls onTap. The owner
// calls Update every frame.
#include <functional>
#include <memory>

#include "yamble/tween/components/Tweener.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::UI {

class CommonButton {
  public:
    // A tween that is none gets the default pulse.
    CommonButton(Engine::SceneObject& object, std::function<void()> onTap,
                 std::shared_ptr<Tween::ITween> tween = nullptr);
    // The tap listener points back at the button, so it stays where it was built.
    CommonButton(const CommonButton&) = delete;
    CommonButton& operator=(const CommonButton&) = delete;

    void Update(float dt) { _tweener.Update(dt); }
    bool IsPlaying() const { return _tweener.IsPlaying(); }

    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseDuration = 0.1f;

  private:
    void OnTap();

    std::function<void()> _onTap;
    Tween::Tweener _tweener;
    CTapHandler _tapHandler;  // last: no tap arrives before the rest is built
};

}  // namespace Yamble::UI
