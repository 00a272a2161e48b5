/*
 * Finds the sound-effect and music managers through the audio system at start and turns both on,
 * with on and off being volumes of 1 and 0.
 */
#include "quendle/food/QDSystem.h"

#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle::Food {

void QDSystem::StartSystem(Yamble::Core::NoxEngine& engine) {
    YFSystem::StartSystem(engine);
    auto* audio = engine.GetSystem<Yamble::Audio::YAudioSystem>();
    if (!audio) return;
    SfxManager.Reset(audio->GetManager<Yamble::Audio::YSfxManager>());
    BgmManager.Reset(audio->GetManager<Yamble::Audio::YBgmManager>());
    // Comes after the managers are set, as a toggle without its manager does nothing.
    ToggleSfx(true);
    ToggleBgm(true);
}

void QDSystem::ToggleSfx(bool flag) {
    if (SfxManager) SfxManager->SetVolume(flag ? 1.0f : 0.0f);
}

void QDSystem::ToggleBgm(bool flag) {
    if (BgmManager) BgmManager->SetVolume(flag ? 1.0f : 0.0f);
}

}  // namespace Quendle::Food
