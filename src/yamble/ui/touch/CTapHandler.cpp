/*
 * Turns on one source of taps, click or release, before the first listener is added.
 */
#include "yamble/ui/touch/CTapHandler.h"

#include <utility>

namespace Yamble::UI {

CTapHandler::CTapHandler(Engine::SceneObject& go, OnTap listener, TapRule rule) : m_gesture(go) {
    if (rule == TapRule::Click)
        m_gesture.SetTappable();
    else
        m_gesture.SetTappableOnRelease();
    Listen(std::move(listener));
}

}  // namespace Yamble::UI
