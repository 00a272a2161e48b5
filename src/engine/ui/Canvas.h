#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// A root canvas: its subtree is drawn and hit-tested; higher sorting orders draw on top.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    template <class F>
    static void Describe(F& f) {
        f.Field("sortingOrder", &Canvas::sortingOrder);
    }
};

enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// Scales a root canvas so that its reference resolution fits the screen. Applied by the
// engine before every frame's update, so pieces always read the current layout.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1136, 640};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width, 1 height

    float ScaleFactor(Vec2 screen) const;
    void Apply(Vec2 screen);

    template <class F>
    static void Describe(F& f) {
        f.Field("referenceResolution", &CanvasScaler::referenceResolution);
        f.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
        f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

// The render camera maps world to screen one to one (world space is screen pixels).
class Camera : public Component {
  public:
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    static Camera* Main();  // the first camera of the active scene, or null
};

}  // namespace Engine
