#pragma once
// A fill bar that grows by steps; after each step it pulses, plays a particle at the fill's
// leading edge and a sound. Its owner sets it up and updates it.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/audio/SoundId.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::TwoDee {
class YParticlePool;
}

namespace Yamble::Food {

class YFGameController;

class YFGameProgressBar : public Engine::Component {
  public:
    Engine::Ref<Engine::Image> imgProgress;
    float fillDuration = 0.5f;
    std::string particleFilledId;
    std::string sfxFilledId;

    void InitProgressBar(YFGameController& gc, float initAmount);
    // Fills by `amount` over fillDuration, then calls onDone. A new step replaces a running
    // one (its onDone is dropped) but still ends where the replaced one would have.
    void Add(float amount, std::function<void()> onDone);
    void UpdateProgressBar(float dt);

    float Fill() const { return imgProgress ? imgProgress->fillAmount : 0.0f; }
    bool IsFilling() const { return _fill.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("imgProgress", &YFGameProgressBar::imgProgress);
        f.Field("fillDuration", &YFGameProgressBar::fillDuration);
        f.Field("particleFilledId", &YFGameProgressBar::particleFilledId);
        f.Field("sfxFilledId", &YFGameProgressBar::sfxFilledId, Audio::SoundId);
    }

  private:
    void SetFill(float amount);
    // The step's particle, pulse and sound.
    void Celebrate();
    Engine::Vec2 LeadingEdge() const;

    Engine::Ref<TwoDee::YParticlePool> _particlePool;
    Engine::Ref<Audio::YSfxManager> _sfx;
    Tween::COneShot<Tween::InterpolationFloat> _fill;
    Tween::COneShot<Anim::PulseSequence> _twPulse;
    float _fillTo = 0;  // where the running step ends
};

}  // namespace Yamble::Food
