/*
 * Sets its rect's scale to its width over referenceWidth: 568 against 1136 gives 0.5.
 */
#include "quendle/layout/QDAspectScaler.h"

#include "engine/app/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "yamble/extensions/UIRectExt.h"

namespace Quendle {

using Yamble::Core::UIRectExt;

void QDAspectScaler::Update(float) {
    if (_done) return;
    // Set before the check, so a bad referenceWidth is logged once and not every frame.
    _done = true;
    if (referenceWidth <= 0) {
        Engine::CurrentRun().log.Error(DebugName() + ": referenceWidth must be above 0");
        return;
    }
    UIRectExt::SetScale(Rect(), UIRectExt::Width(Rect()) / referenceWidth);
}

}  // namespace Quendle
