/*
 * Shows or hides the overlay canvas and, as the tween advances, sets each icon's alpha from its
 * place in the list.
 */
#include "quendle/dunkora/QDLoader.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Quendle::Dunkora {

using Yamble::Tween::Easing;
using Yamble::Tween::Timing;

void QDLoader::Show(bool flag) {
    Engine::Canvas* canvas = loadingCanvas.Get();
    if (!canvas) return;
    canvas->enabled = flag;
    canvas->Object().SetActive(flag);
    if (!flag) return;
    _lerper.Start({}, Timing(kWaveDuration, kWaveDelay, Easing::Linear, -1), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float cur) { Light(cur); });
}

void QDLoader::Light(float cur) {
    const float a = std::clamp(cur, 0.0f, 1.0f);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Engine::Image* icon = icons[i].Get();
        if (!icon) continue;
        // Each icon trails the one before by 0.1: at cur = 0.5 icon 0 gets 0.5 and icon 3 gets
        // 0.2. An empty slot is skipped but still counts, leaving a gap in the wave.
        const float alpha = cur - kIconLag * float(i);
        Engine::Color from = _fromCol, to = _toCol;
        from.a = to.a = alpha;
        icon->color = Engine::Color::Lerp(from, to, a);
    }
}

}  // namespace Quendle::Dunkora
