#pragma once
// The app-wide audio service: drives the audio managers that live under its object, so
// sounds and music carry on across scene loads.
#include <vector>

#include "engine/scene/Component.h"
#include "yamble/audio/IAudioManager.h"
#include "yamble/core/ISystem.h"

namespace Yamble::Audio {

class YAudioSystem : public Engine::Component, public Core::ISystem {
  public:
    void InitSystem() override;
    void StartSystem(Core::NoxEngine& gameEngine) override;
    void UpdateSystem(float dt) override;

    // The first manager that is a T; null if none.
    template <class T>
    T* GetManager() const {
        for (IAudioManager* m : _audioManagers)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }

  private:
    std::vector<IAudioManager*> _audioManagers;  // components of this object's subtree
};

}  // namespace Yamble::Audio
