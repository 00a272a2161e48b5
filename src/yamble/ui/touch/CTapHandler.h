#pragma once
// The one-line way to make a scene object tappable: a gesture handler on it with taps on.
#include <utility>

#include "yamble/ui/touch/CGestureHandler.h"

namespace Yamble::UI {

// What makes a tap: the platform's click (released over the object), or, for objects that
// move under a still finger, a press on the object released without a drag.
enum class TapRule { Click, Release };

class CTapHandler {
  public:
    CTapHandler(Engine::SceneObject& go, OnTap listener, TapRule rule = TapRule::Click);

    Engine::Event<Engine::Vec2>& OnTapListeners() { return m_gesture.OnTapListeners; }
    // Adds a listener; the ones already there stay.
    void SetOnTapListeners(OnTap listener) { Listen(std::move(listener)); }

  private:
    // An empty listener is none: it is not added, as calling it would throw.
    void Listen(OnTap listener) {
        if (listener) m_gesture.OnTapListeners.Add(std::move(listener));
    }

    CGestureHandler m_gesture;
};

}  // namespace Yamble::UI
