#pragma once
// Runs the animation controllers under it: sets them up when the scene wakes and updates
// them every frame. One of the few pieces that runs itself.
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/anim/YAnimController.h"

namespace Yamble::Anim {

class YAnimPlayer : public Engine::Component {
  public:
    // PlayAnim(id, true) on every controller.
    void PlayAnim(std::string_view id);

    void Awake() override;
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

  private:
    std::vector<Engine::Ref<YAnimController>> _animators;  // in discovery order
};

}  // namespace Yamble::Anim
