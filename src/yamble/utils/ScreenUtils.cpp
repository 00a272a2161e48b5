/*
 * Gives the shorter and longer side of the current screen, measured anew on each call; both need
 * an existing run.
 */
#include "yamble/utils/ScreenUtils.h"

#include <algorithm>

#include "engine/app/Runtime.h"

namespace Yamble::Core {

float ScreenUtils::MinResolution() {
    const Engine::Vec2 size = Engine::Runtime::Current().ScreenSize();
    return std::min(size.x, size.y);
}

float ScreenUtils::MaxResolution() {
    const Engine::Vec2 size = Engine::Runtime::Current().ScreenSize();
    return std::max(size.x, size.y);
}

}  // namespace Yamble::Core
