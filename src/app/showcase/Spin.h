#pragma once
// Showcase piece: turns and breathes on its own, so a still screenshot still shows motion
// and the benchmark has real per-frame work.
#include "engine/scene/Component.h"

namespace App::Showcase {

class Spin : public Engine::Component {
  public:
    float degreesPerSecond = 45;
    float pulse = 0;       // scale swing, 0 for none
    float pulseSpeed = 1;  // cycles per second

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("degreesPerSecond", &Spin::degreesPerSecond);
        f.Field("pulse", &Spin::pulse);
        f.Field("pulseSpeed", &Spin::pulseSpeed);
    }

  private:
    float _time = 0;
    float _baseScaleX = 0, _baseScaleY = 0;
};

}  // namespace App::Showcase
