#pragma once
// Scales its own rect, once on its first frame, by its width against a reference width.
#include "engine/scene/Component.h"

namespace Quendle {

class QDAspectScaler : public Engine::Component {
  public:
    float referenceWidth = 1136;

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("referenceWidth", &QDAspectScaler::referenceWidth);
    }

  private:
    bool _done = false;
};

}  // namespace Quendle
