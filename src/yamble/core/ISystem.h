#pragma once

namespace Yamble::Core {

class NoxEngine;

// An app-wide system: cloned and driven by the engine object for the whole run.
class ISystem {
  public:
    virtual ~ISystem() = default;
    virtual void InitSystem() = 0;
    virtual void StartSystem(NoxEngine& gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
};

}  // namespace Yamble::Core
