/*
 * Enters the six property tweens, the sprite animation and the chainer in the engine's component
 * type registry, each under a string name.
 */
#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/tween/components/TweenChainer.h"
#include "yamble/tween/components/TweenComponents.h"
#include "yamble/tween/components/TweenSpriteAnim.h"

namespace Yamble {

void RegisterTweenComponents() {
    using Engine::ComponentTypes;
    // The string is given separately from the type, so renaming a class leaves its registered name
    // as it was.
    ComponentTypes::Register<Tween::TweenMove>("TweenMove");
    ComponentTypes::Register<Tween::TweenRotation>("TweenRotation");
    ComponentTypes::Register<Tween::TweenScale>("TweenScale");
    ComponentTypes::Register<Tween::TweenFade>("TweenFade");
    ComponentTypes::Register<Tween::TweenColor>("TweenColor");
    ComponentTypes::Register<Tween::TweenNumber>("TweenNumber");
    ComponentTypes::Register<Tween::TweenSpriteAnim>("TweenSpriteAnim");
    ComponentTypes::Register<Tween::TweenChainer>("TweenChainer");
}

}  // namespace Yamble
