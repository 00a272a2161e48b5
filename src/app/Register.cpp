/*
 * Makes the component types of the engine, Yamble, Quendle and the showcase known to one registry
 * with a single call, the shared layers first and the showcase pieces last.
 */
#include "app/Register.h"

#include "app/showcase/DragFollow.h"
#include "app/showcase/Spin.h"
#include "app/showcase/TourController.h"
#include "app/showcase/YFGameFadeTarget.h"
#include "app/showcase/YFGameFlowPage.h"
#include "engine/app/Register.h"
#include "engine/scene/ComponentType.h"
#include "quendle/Register.h"
#include "yamble/Register.h"

namespace App {

void RegisterAllComponents() {
    Engine::RegisterEngineComponents();
    Yamble::RegisterComponents();
    Quendle::RegisterComponents();
    // The string is the name scene files use for the type, so renaming the class is free, but
    // changing the string breaks the scenes that name it.
    Engine::ComponentTypes::Register<Showcase::DragFollow>("DragFollow");
    Engine::ComponentTypes::Register<Showcase::Spin>("Spin");
    Engine::ComponentTypes::Register<Showcase::TourController>("TourController");
    // The food test scene's pages and drop targets.
    Engine::ComponentTypes::Register<Showcase::YFGameFlowPage>("YFGameFlowPage");
    Engine::ComponentTypes::Register<Showcase::YFGameFadeTarget>("YFGameFadeTarget");
}

}  // namespace App
