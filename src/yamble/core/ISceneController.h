#pragma once
#include <cstddef>

#include "engine/core/Event.h"

namespace Yamble::Core {

class NoxEngine;
class ISceneStarter;
class ISceneController;

using StartSceneController = ::Engine::Event<ISceneStarter&>;

// What a controller sees of its scene's starter.
class ISceneStarter {
  public:
    virtual ~ISceneStarter() = default;
    virtual NoxEngine* Engine() const = 0;
    virtual StartSceneController& OnStartSceneController() = 0;
    // The first live controller of the scene that is a T, or null.
    template <class T>
    T* GetController(bool assertIfNull = true) const;

  protected:
    virtual std::size_t ControllerCount() const = 0;
    // Null for a controller whose object has died since the scene started.
    virtual ISceneController* LiveController(std::size_t i) const = 0;
    virtual void AssertFound(bool found) const = 0;
};

// A per-scene controller, driven by the scene's starter.
class ISceneController {
  public:
    virtual ~ISceneController() = default;
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

template <class T>
T* ISceneStarter::GetController(bool assertIfNull) const {
    for (std::size_t i = 0; i < ControllerCount(); ++i)
        if (auto* t = dynamic_cast<T*>(LiveController(i))) return t;
    if (assertIfNull) AssertFound(false);
    return nullptr;
}

}  // namespace Yamble::Core
