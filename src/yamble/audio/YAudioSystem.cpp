/*
 * Gathers the audio managers under its object and passes scene changes and frame updates on to
 * them. InitSystem has to come first, as the other calls walk the list it fills.
 */
#include "yamble/audio/YAudioSystem.h"

#include "engine/scene/SceneObject.h"
#include "yamble/core/NoxEngine.h"

namespace Yamble::Audio {

void YAudioSystem::InitSystem() {
    _audioManagers = Object().GetComponentsInChildren<IAudioManager>(true);
    for (IAudioManager* m : _audioManagers) m->InitAudioManager();
}

void YAudioSystem::StartSystem(Core::NoxEngine& gameEngine) {
    gameEngine.OnChangeScene.Add(*this, [this](const Core::NoxEngine::ChangeSceneEv& ev) {
        // Managers take the scene by reference, so an event without one is dropped.
        if (!ev.Scene) return;
        for (IAudioManager* m : _audioManagers) m->OnChangeScene(*ev.Scene);
    });
}

void YAudioSystem::UpdateSystem(float dt) {
    for (IAudioManager* m : _audioManagers) m->UpdateAudio(dt);
}

}  // namespace Yamble::Audio
