/*
 * Registers the framework's types with the engine: core, serialization, alert and splat game types
 * directly, the other modules through their own functions. Each component type is paired with a
 * name string.
 */
#include "yamble/Register.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/DataAsset.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/arcade/YArcShootObjectContainer.h"
#include "yamble/arcade/YArcShootObjectModel.h"
#include "yamble/arcade/YArcShootSystem.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/core/SceneStarter.h"
#include "yamble/serialization/GamePersisters.h"
#include "yamble/ui/alert/YAlertSystem.h"

namespace Yamble {

void RegisterComponents() {
    using Engine::ComponentTypes;
    // The string is given separately from the class, so renaming the class leaves the registered
    // name as it was.
    ComponentTypes::Register<Core::NoxEngine>("NoxEngine");
    ComponentTypes::Register<Core::SceneStarter>("SceneStarter");
    ComponentTypes::Register<Serialization::GamePersisters>("GamePersisters");
    ComponentTypes::Register<UI::YAlertSystem>("YAlertSystem");
    // A new module needs its function declared in the header and called here, or its types stay
    // unregistered.
    RegisterAudioComponents();
    RegisterTouchComponents();
    RegisterTwoDeeComponents();
    RegisterScreenComponents();
    RegisterTweenComponents();
    RegisterAnimComponents();
    RegisterFoodComponents();
    RegisterAdsComponents();
    // The splat game.
    Engine::DataAssets::Register<ArcadeShooting::YArcShootObjectModel>();
    ComponentTypes::Register<ArcadeShooting::YArcShootSystem>("YArcShootSystem");
    ComponentTypes::Register<ArcadeShooting::YArcShootGameController>("YArcShootGameController");
    ComponentTypes::Register<ArcadeShooting::YArcShootObjectContainer>("YArcShootObjectContainer");
}

}  // namespace Yamble
