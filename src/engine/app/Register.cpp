/*
 * Ties the engine's own component classes to the names scene files use for them, covering
 * pictures, text, canvases, the camera, sound, particles and event triggers.
 * App::RegisterAllComponents calls it before adding the other layers' types.
 */
#include "engine/app/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/EventTrigger.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

void RegisterEngineComponents() {
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<CanvasGroup>("CanvasGroup");
    ComponentTypes::Register<Canvas>("Canvas");
    // Runtime::ApplyCanvasScalers looks for this type on the scene roots and hands it the screen
    // size.
    ComponentTypes::Register<CanvasScaler>("CanvasScaler");
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<AudioSource>("AudioSource");
    ComponentTypes::Register<ParticleSystem>("ParticleSystem");
    ComponentTypes::Register<EventTrigger>("EventTrigger");
}

}  // namespace Engine
