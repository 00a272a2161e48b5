#include "yamble/ui/touch/CTapHandler.h"

#include <utility>

namespace Yamble::UI {

CTapHandler::CTapHandler(Engine::SceneObject& go, OnTap listener) : m_gesture(go) {
    m_gesture.SetTappable();
    Listen(std::move(listener));
}

}  // namespace Yamble::UI
