#pragma once
// A member of an animation that does its whole work when it plays and never runs on.
#include <string>

#include "engine/scene/Component.h"
#include "yamble/anim/IAnimatable.h"

namespace Yamble::Anim {

class YAnimatorStaticBase : public Engine::Component, public IAnimatable, public IAnimComponent {
  public:
    std::string id;

    const std::string& Id() const override { return id; }
    bool Animate(float) override { return false; }
    void InitAnimator(YAnimController&) override {}

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &YAnimatorStaticBase::id);
    }
};

}  // namespace Yamble::Anim
