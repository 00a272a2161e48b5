#pragma once
// A picture that plays one frame animation on its own image from its first frame on. One of
// the few pieces that runs itself: nothing in the game owns it.
#include <optional>

#include "engine/scene/Component.h"
#include "yamble/anim/AnimData.h"
#include "yamble/anim/CAnimations.h"

namespace Quendle {

class QDAutoPlayAnim : public Engine::Component {
  public:
    Yamble::Anim::AnimData data;

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("data", &QDAutoPlayAnim::data);
    }

  private:
    std::optional<Yamble::Anim::CAnimations> _animController;
};

}  // namespace Quendle
