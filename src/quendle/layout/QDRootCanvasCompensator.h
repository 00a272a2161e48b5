#pragma once
// Cancels the root canvas's scaling for its own subtree, once on its first frame, so the
// subtree keeps screen-pixel sizes.
#include "engine/scene/Component.h"

namespace Quendle {

class QDRootCanvasCompensator : public Engine::Component {
  public:
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

  private:
    bool _done = false;
};

}  // namespace Quendle
