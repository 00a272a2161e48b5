#pragma once
// What an animation controller knows of the pieces under it: every IAnimComponent is set up
// by it; those that are also IAnimatable play as members of the animation named by their Id.
#include <string>

namespace Yamble::Anim {

class YAnimController;

class IAnimComponent {
  public:
    virtual ~IAnimComponent() = default;
    virtual void InitAnimator(YAnimController& controller) = 0;
};

class IAnimatable {
  public:
    virtual ~IAnimatable() = default;
    virtual const std::string& Id() const = 0;
    virtual void Play() = 0;
    // True while running.
    virtual bool Animate(float dt) = 0;
};

}  // namespace Yamble::Anim
