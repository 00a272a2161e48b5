#include "yamble/tween/core/TweenErrors.h"

#include <iostream>

#include "engine/app/Runtime.h"

namespace Yamble::Tween {

void ReportTweenError(std::string_view message) {
    if (Engine::Runtime::Exists())
        Engine::Runtime::Current().log.Error(message);
    else
        std::cerr << message << '\n';  // tools and plain unit tests have no run
}

}  // namespace Yamble::Tween
