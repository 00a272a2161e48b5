/*
 * Registers the particle pool, the particle player and the canvas scale fitter with the engine's
 * component types, each under a string equal to its class name.
 */
#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/twodee/YParticlePlayer.h"
#include "yamble/twodee/YParticlePool.h"
#include "yamble/twodee/YScaleFitCanvas.h"

namespace Yamble {

void RegisterTwoDeeComponents() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<TwoDee::YParticlePool>("YParticlePool");
    ComponentTypes::Register<TwoDee::YParticlePlayer>("YParticlePlayer");
    ComponentTypes::Register<TwoDee::YScaleFitCanvas>("YScaleFitCanvas");
}

}  // namespace Yamble
