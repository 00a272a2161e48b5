#include "quendle/layout/QDCanvasMatchAdjuster.h"

#include "engine/app/Runtime.h"
#include "yamble/utils/ScreenUtils.h"

namespace Quendle {

namespace {
// Long side over short side below which a screen counts as squarish.
constexpr float kSquarishRatio = 1.35f;
}  // namespace

void QDCanvasMatchAdjuster::Awake() {
    Engine::CanvasScaler* fitter = canvasFitter.Get();
    if (!fitter) {
        Engine::CurrentRun().log.Error(DebugName() + ": no canvasFitter to adjust");
        return;
    }
    using Yamble::Core::ScreenUtils;
    const float ratio = ScreenUtils::MaxResolution() / ScreenUtils::MinResolution();
    if (ratio < kSquarishRatio) fitter->screenMatchMode = Engine::ScreenMatchMode::Expand;
}

}  // namespace Quendle
