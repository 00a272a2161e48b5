#include "yamble/ui/touch/CGestureHandler.h"

#include "engine/scene/SceneObject.h"

namespace Yamble::UI {

static Engine::EventTrigger& FindOrAddTrigger(Engine::SceneObject& go) {
    if (auto* trigger = go.GetComponent<Engine::EventTrigger>()) return *trigger;
    return go.AddComponent<Engine::EventTrigger>();
}

static SwipeEventData Swipe(const Engine::PointerEventData& e) {
    return {e.delta, e.position};
}

CGestureHandler::CGestureHandler(Engine::SceneObject& go) : m_eventTrigger(&FindOrAddTrigger(go)) {}

CGestureHandler& CGestureHandler::SetTappable() {
    if (auto* t = m_eventTrigger.Get())
        t->PointerClick.Add(m_life, [this](const Engine::PointerEventData& e) { OnClick(e); });
    return *this;
}

CGestureHandler& CGestureHandler::SetTappableOnRelease() {
    if (auto* t = m_eventTrigger.Get())
        t->PointerUp.Add(m_life, [this](const Engine::PointerEventData& e) { OnReleaseTap(e); });
    return *this;
}

CGestureHandler& CGestureHandler::SetDraggable() {
    if (auto* t = m_eventTrigger.Get()) {
        t->BeginDrag.Add(m_life, [this](const Engine::PointerEventData& e) { OnBeginDrag(e); });
        t->Drag.Add(m_life, [this](const Engine::PointerEventData& e) { OnDrag(e); });
        t->EndDrag.Add(m_life, [this](const Engine::PointerEventData& e) { OnEndDrag(e); });
    }
    return *this;
}

CGestureHandler& CGestureHandler::SetPressable() {
    if (auto* t = m_eventTrigger.Get()) {
        t->PointerDown.Add(m_life, [this](const Engine::PointerEventData& e) { OnPointerDown(e); });
        t->PointerUp.Add(m_life, [this](const Engine::PointerEventData& e) { OnPointerUp(e); });
    }
    return *this;
}

void CGestureHandler::UpdateHandler(float dt) {
    if (!m_onDown) return;
    m_pressTime += dt;
    OnPressingListeners(dt);
}

// The engine delivers the click of a dragged object before its end drag; the swipe flag is
// still set then, so a swipe never also counts as a tap.
void CGestureHandler::OnClick(const Engine::PointerEventData& e) {
    if (m_isSwiping) return;
    OnTapListeners(e.position);
}

// The engine clears eligibleForClick before the pointer up of a press it cancels.
void CGestureHandler::OnReleaseTap(const Engine::PointerEventData& e) {
    if (e.dragging || !e.eligibleForClick) return;
    OnTapListeners(e.position);
}

void CGestureHandler::OnBeginDrag(const Engine::PointerEventData& e) {
    m_isSwiping = true;
    OnStartSwipeListeners(Swipe(e));
}

void CGestureHandler::OnDrag(const Engine::PointerEventData& e) {
    OnSwipingListeners(Swipe(e));
}

// State is settled before the listeners run: one of them may delete this handler.
void CGestureHandler::OnEndDrag(const Engine::PointerEventData& e) {
    m_isSwiping = false;
    OnEndSwipeListeners(Swipe(e));
}

void CGestureHandler::OnPointerDown(const Engine::PointerEventData&) {
    m_onDown = true;
    OnStartPressListeners();
}

// Without listeners the held time is left as it is.
void CGestureHandler::OnPointerUp(const Engine::PointerEventData&) {
    m_onDown = false;
    if (!OnEndPressListeners.HasSubscribers()) return;
    const float total = m_pressTime;
    m_pressTime = 0;
    OnEndPressListeners(total);
}

}  // namespace Yamble::UI
