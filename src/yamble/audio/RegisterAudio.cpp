/*
 * Enters the audio components in the component registry, each under a string of its own. Renaming
 * a class leaves that string alone, so lookups by name go on working.
 */
#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/audio/YSound.h"

namespace Yamble {

void RegisterAudioComponents() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Audio::YAudioSystem>("YAudioSystem");
    ComponentTypes::Register<Audio::YSound>("YSound");
    ComponentTypes::Register<Audio::YSfxManager>("YSfxManager");
    ComponentTypes::Register<Audio::YBgmManager>("YBgmManager");
}

}  // namespace Yamble
