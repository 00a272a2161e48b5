#pragma once
#include <functional>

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
    // The first controller of the scene that is a T, or null.
    template <class T>
    T* GetController(bool assertIfNull = true) const;

  protected:
    virtual const std::vector<ISceneController*>& Controllers() const = 0;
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
    for (ISceneController* c : Controllers())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    if (assertIfNull) AssertFound(false);
    return nullptr;
}

}  // namespace Yamble::Core
