/*
 * Registers the screen manager and the screen with the engine's component types, under strings
 * equal to their class names.
 */
#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/ui/screens/YScreen.h"
#include "yamble/ui/screens/YScreenManager.h"

namespace Yamble {

void RegisterScreenComponents() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UI::YScreenManager>("YScreenManager");
    ComponentTypes::Register<UI::YScreen>("YScreen");
}

}  // namespace Yamble
