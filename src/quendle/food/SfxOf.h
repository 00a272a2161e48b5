#pragma once
// The sound-effect manager reached through a scene starter's engine; null without one.
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/ISceneController.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle::Food {

inline Yamble::Audio::YSfxManager* SfxOf(const Yamble::Core::ISceneStarter& starter) {
    Yamble::Core::NoxEngine* engine = starter.Engine();
    auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
    return audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr;
}

}  // namespace Quendle::Food
