#pragma once
// Broken tween data (a missing component, an unsupported property, no steps) is reported to
// the run's error log; the tween then does nothing.
#include <string_view>

namespace Yamble::Tween {

void ReportTweenError(std::string_view message);

}  // namespace Yamble::Tween
