#pragma once
// A music or sound on/off button: it shows the switch as it is (the menu's own music button
// may have changed it) and a tap flips it.
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Core {
class NoxEngine;
}
namespace Quendle::Food {
class QDSystem;
}

namespace Quendle {

class QDAudioToggle : public Engine::Component {
  public:
    bool music = true;  // false: the sound effects
    Engine::SpritePtr spriteOn;
    Engine::SpritePtr spriteOff;
    std::string sfxTap = "tap";

    // Without the game system the button stays as drawn and does nothing.
    void InitToggle(Yamble::Core::NoxEngine* engine);
    // Shows the switch as it is now.
    void Refresh();
    bool IsOn() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("music", &QDAudioToggle::music);
        f.Field("spriteOn", &QDAudioToggle::spriteOn);
        f.Field("spriteOff", &QDAudioToggle::spriteOff);
        f.Field("sfxTap", &QDAudioToggle::sfxTap);
    }

  private:
    void Flip();

    Engine::Ref<Food::QDSystem> _system;
    std::unique_ptr<Yamble::UI::CTapHandler> _tap;
};

}  // namespace Quendle
