/*
 * Compares a reference shape with the screen's: 1600x1200 on a 1600x800 screen gives 1.333 / 2 =
 * 0.667.
 */
#include "yamble/utils/Utils.h"

#include "engine/app/Runtime.h"

namespace Yamble::Core {

float Utils::AspectRatioScaler(Engine::Vec2 referenceResolution) {
    const Engine::Vec2 screen = Engine::Runtime::Current().ScreenSize();
    return (referenceResolution.x / referenceResolution.y) / (screen.x / screen.y);
}

}  // namespace Yamble::Core
