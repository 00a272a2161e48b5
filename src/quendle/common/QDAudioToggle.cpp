/*
 * Keeps no on/off state of its own: IsOn reads the volume of the music or effects manager each
 * time, and Flip asks the game system for the opposite and redraws. InitToggle must run first to
 * find that system. Code that changes a volume elsewhere has to call Refresh for the picture to
 * follow.
 */
#include "quendle/common/QDAudioToggle.h"

#include "engine/ui/Image.h"
#include "quendle/food/QDSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle {

void QDAudioToggle::InitToggle(Yamble::Core::NoxEngine* engine) {
    _system.Reset(engine ? engine->GetSystem<Food::QDSystem>(false) : nullptr);
    if (!_system) return;
    _tap = std::make_unique<Yamble::UI::CTapHandler>(Object(), [this](Engine::Vec2) { Flip(); });
    Refresh();
}

bool QDAudioToggle::IsOn() const {
    const Food::QDSystem* system = _system.Get();
    if (!system) return true;
    const Yamble::Audio::IAudioManager* manager =
        music ? static_cast<const Yamble::Audio::IAudioManager*>(system->BgmManager.Get())
              : system->SfxManager.Get();
    // A missing manager counts as on; otherwise a volume of 0.2 is on and 0 is off.
    return !manager || manager->Volume() > 0;
}

void QDAudioToggle::Refresh() {
    if (auto* image = GetComponent<Engine::Image>()) image->sprite = IsOn() ? spriteOn : spriteOff;
}

void QDAudioToggle::Flip() {
    Food::QDSystem* system = _system.Get();
    if (!system) return;
    const bool on = !IsOn();
    if (music)
        system->ToggleBgm(on);
    else
        system->ToggleSfx(on);
    if (auto* sfx = system->SfxManager.Get()) sfx->PlaySound(sfxTap);
    Refresh();
}

}  // namespace Quendle
