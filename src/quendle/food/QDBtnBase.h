#pragma once
// A game button with press feedback: shrinks while pressed, and a tap that ends inside plays
// its sound and a squash-and-stretch pulse.
#include <string>

#include "engine/scene/Ref.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/ui/touch/YTappable.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle::Food {

class QDBtnBase : public Yamble::UI::YTappable, public Yamble::Food::IGameElement {
  public:
    std::string sfxTap = "tap";

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("sfxTap", &QDBtnBase::sfxTap);
    }

  private:
    void SetScale(Engine::Vec2 scale);

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _pulser;
};

}  // namespace Quendle::Food
