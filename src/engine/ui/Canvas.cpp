#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    const Vec2 ref = referenceResolution;
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space makes a match of 0.5 treat doubling width and halving height alike.
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(std::lerp(std::log2(sx), std::log2(sy), t));
}

void CanvasScaler::Apply(Vec2 screen) {
    const float s = ScaleFactor(screen);
    RectTransform& rt = Rect();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = screen / 2;
    rt.sizeDelta = screen / s;
    rt.localScale = {s, s, 1};
}

// World space is screen pixels, so the camera is the identity; its object's placement is
// not used.
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return screen;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return world;
}

Camera* Camera::Main() {
    if (!Runtime::Exists()) return nullptr;
    return Runtime::Current().scenes.Active().FindComponent<Camera>();
}

}  // namespace Engine
