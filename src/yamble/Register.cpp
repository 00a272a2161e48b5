#include "yamble/Register.h"

#include "engine/scene/ComponentType.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/audio/YSound.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/core/SceneStarter.h"
#include "yamble/serialization/GamePersisters.h"

namespace Yamble {

void RegisterComponents() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Core::NoxEngine>("NoxEngine");
    ComponentTypes::Register<Core::SceneStarter>("SceneStarter");
    ComponentTypes::Register<Serialization::GamePersisters>("GamePersisters");
    ComponentTypes::Register<Audio::YAudioSystem>("YAudioSystem");
    ComponentTypes::Register<Audio::YSound>("YSound");
    ComponentTypes::Register<Audio::YSfxManager>("YSfxManager");
    ComponentTypes::Register<Audio::YBgmManager>("YBgmManager");
}

}  // namespace Yamble
