#pragma once
// The parents' "ads off" switch: a tap asks the parental gate, and a grown-up's answer flips
// the switch, which the ad system saves. It shows the switch as it is and, under it, what it
// means now.
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Core {
class NoxEngine;
}
namespace Quendle::Ads {
class QDAdsSystem;
}

namespace Quendle {

class QDAdsToggle : public Engine::Component {
  public:
    Engine::SpritePtr spriteOn;   // ads off
    Engine::SpritePtr spriteOff;  // ads on
    Engine::Ref<Engine::Text> note;
    std::string noteOn = "Ads are off. Tap to show them again.";
    std::string noteOff = "The game shows an ad now and then. Tap to switch ads off.";
    std::string noteLater = "Ads come back the next time the game starts.";
    std::string sfxTap = "tap";

    // Without the ad system the switch stays as drawn and does nothing.
    void InitToggle(Yamble::Core::NoxEngine* engine);
    void Refresh();
    bool IsOn() const;
    // Through the gate.
    void Ask();

    template <class F>
    static void Describe(F& f) {
        f.Field("spriteOn", &QDAdsToggle::spriteOn);
        f.Field("spriteOff", &QDAdsToggle::spriteOff);
        f.Field("note", &QDAdsToggle::note);
        f.Field("noteOn", &QDAdsToggle::noteOn);
        f.Field("noteOff", &QDAdsToggle::noteOff);
        f.Field("noteLater", &QDAdsToggle::noteLater);
        f.Field("sfxTap", &QDAdsToggle::sfxTap);
    }

  private:
    void Flip();

    Engine::Ref<Ads::QDAdsSystem> _ads;
    Engine::Ref<Yamble::Core::NoxEngine> _engine;
    std::unique_ptr<Yamble::UI::CTapHandler> _tap;
};

}  // namespace Quendle
