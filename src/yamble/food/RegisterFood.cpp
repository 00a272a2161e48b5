/*
 * Registers the food game's component classes with the engine, each under a string equal to its
 * class name, and its ingredient model as a data asset. The calls are independent of each other
 * and sit in one function.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/DataAsset.h"
#include "yamble/Register.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameEgg.h"
#include "yamble/food/YFGameIngredContainer.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameIngredTargetBase.h"
#include "yamble/food/YFGameMixer.h"
#include "yamble/food/YFGameMixerTarget.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/food/YFGameProgressBar.h"
#include "yamble/food/YFGameScoopable.h"
#include "yamble/food/YFGameSolid.h"
#include "yamble/food/YFSystem.h"

namespace Yamble {

void RegisterFoodComponents() {
    using Engine::ComponentTypes;
    // Registered without a name and apart from the components, since the game controller holds it
    // through an AssetPtr; its declaration arrives through YFGameController.h.
    Engine::DataAssets::Register<Food::YFGameIngredModel>();
    ComponentTypes::Register<Food::YFSystem>("YFSystem");
    ComponentTypes::Register<Food::YFGameController>("YFGameController");
    ComponentTypes::Register<Food::YFGamePageBase>("YFGamePageBase");
    ComponentTypes::Register<Food::YFGameProgressBar>("YFGameProgressBar");
    ComponentTypes::Register<Food::YFGameDraggableItem>("YFGameDraggableItem");
    ComponentTypes::Register<Food::YFGameIngredTargetBase>("YFGameIngredTargetBase");
    ComponentTypes::Register<Food::YFGameIngredContainer>("YFGameIngredContainer");
    ComponentTypes::Register<Food::YFGameIngredSteps>("YFGameIngredSteps");
    // This class has no include of its own above, so its declaration comes through another header;
    // check for that before dropping an include that looks redundant.
    ComponentTypes::Register<Food::YFGamePourable>("YFGamePourable");
    ComponentTypes::Register<Food::YFGameScoopable>("YFGameScoopable");
    ComponentTypes::Register<Food::YFGameSolid>("YFGameSolid");
    ComponentTypes::Register<Food::YFGameEgg>("YFGameEgg");
    ComponentTypes::Register<Food::YFGameMixer>("YFGameMixer");
    ComponentTypes::Register<Food::YFGameMixerTarget>("YFGameMixerTarget");
}

}  // namespace Yamble
