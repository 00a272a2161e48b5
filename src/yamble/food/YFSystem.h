#pragma once
// Carries the chosen food from the selection scene into the game scene.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "yamble/core/ISystem.h"

namespace Yamble::Food {

class YFSystem : public Engine::Component, public Core::ISystem {
  public:
    std::optional<std::string> SelectedFood;  // none until a food is chosen

    void InitSystem() override {}
    void StartSystem(Core::NoxEngine&) override {}
    void UpdateSystem(float) override {}
};

}  // namespace Yamble::Food
