/*
 * Makes the animation types known to the engine: three data asset types and eight components.
 * Abstract bases such as YAnimatorBase are not registered.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/DataAsset.h"
#include "yamble/Register.h"
#include "yamble/anim/YAnimController.h"
#include "yamble/anim/YAnimPlayer.h"
#include "yamble/anim/YAnimatorActivator.h"
#include "yamble/anim/YAnimatorCG.h"
#include "yamble/anim/YAnimatorImage.h"
#include "yamble/anim/YAnimatorImageSwap.h"
#include "yamble/anim/YAnimatorTimer.h"

namespace Yamble {

void RegisterAnimComponents() {
    using Engine::ComponentTypes;
    using Engine::DataAssets;
    // The asset types pass no name; each carries its own kAssetKind string.
    DataAssets::Register<Anim::YAnimClip>();
    DataAssets::Register<Anim::YAnimation>();
    DataAssets::Register<Anim::YAnimSpriteSource>();
    // Name and type are paired by hand, so renaming a class leaves its registered name as it was
    // until the string is changed too.
    ComponentTypes::Register<Anim::YAnimatorRT>("YAnimatorRT");
    ComponentTypes::Register<Anim::YAnimatorImage>("YAnimatorImage");
    ComponentTypes::Register<Anim::YAnimatorCG>("YAnimatorCG");
    ComponentTypes::Register<Anim::YAnimatorImageSwap>("YAnimatorImageSwap");
    ComponentTypes::Register<Anim::YAnimatorTimer>("YAnimatorTimer");
    ComponentTypes::Register<Anim::YAnimatorActivator>("YAnimatorActivator");
    ComponentTypes::Register<Anim::YAnimController>("YAnimController");
    ComponentTypes::Register<Anim::YAnimPlayer>("YAnimPlayer");
}

}  // namespace Yamble
