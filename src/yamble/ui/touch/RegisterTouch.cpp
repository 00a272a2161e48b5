/*
 * Makes the touch components known to the engine's type registry under string names; the gesture
 * and tap handlers are left out, being plain classes rather than components.
 */
#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/ui/touch/YDraggable.h"
#include "yamble/ui/touch/YRTTouchListenerBase.h"
#include "yamble/ui/touch/YTappable.h"
#include "yamble/ui/touch/YTouchSurface.h"

namespace Yamble {

void RegisterTouchComponents() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UI::YTappable>("YTappable");
    ComponentTypes::Register<UI::YDraggable>("YDraggable");
    ComponentTypes::Register<UI::YTouchSurface>("YTouchSurface");
    ComponentTypes::Register<UI::YRTTouchListenerBase>("YRTTouchListenerBase");
}

}  // namespace Yamble
