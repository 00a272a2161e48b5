#pragma once
// What the chainer, the tween components and the screens drive every tween through.
#include <string>

namespace Yamble::Tween {

class ITween {
  public:
    virtual ~ITween() = default;

    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Setup() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void FastForward() = 0;
    // True while running; the owner calls it once per frame with the frame delta.
    virtual bool UpdateTween(float dt) = 0;
};

}  // namespace Yamble::Tween
