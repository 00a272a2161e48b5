#pragma once
// Turns the pointer events of one scene object into taps, swipes and presses, for plain
// classes that are not components. It listens through the object's EventTrigger (added when
// the object has none); its subscriptions end with the handler, and a destroyed object
// simply stops calling.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Ref.h"
#include "yamble/ui/touch/SwipeEventData.h"

namespace Engine {
class SceneObject;
}

namespace Yamble::UI {

// The listener of each gesture event.
using OnTap = std::function<void(Engine::Vec2 pos)>;
using OnStartSwipe = std::function<void(const SwipeEventData& ev)>;
using OnSwiping = std::function<void(const SwipeEventData& ev)>;
using OnEndSwipe = std::function<void(const SwipeEventData& ev)>;
using OnStartPress = std::function<void()>;
using OnPressing = std::function<void(float dt)>;
using OnEndPress = std::function<void(float totalPressTime)>;

class CGestureHandler {
  public:
    explicit CGestureHandler(Engine::SceneObject& go);
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    Engine::Event<Engine::Vec2> OnTapListeners;
    Engine::Event<const SwipeEventData&> OnStartSwipeListeners;
    Engine::Event<const SwipeEventData&> OnSwipingListeners;
    Engine::Event<const SwipeEventData&> OnEndSwipeListeners;
    Engine::Event<> OnStartPressListeners;
    Engine::Event<float> OnPressingListeners;
    Engine::Event<float> OnEndPressListeners;

    // Click: a tap, unless it ends a swipe.
    CGestureHandler& SetTappable();
    // For an object that moves under a still finger: a press on it released without turning
    // into a drag is a tap, wherever the object has gone meanwhile (a click needs the release
    // over the object). A press cut off by a scene change or lost focus is none.
    CGestureHandler& SetTappableOnRelease();
    // Begin drag, drag, end drag: the swipe events.
    CGestureHandler& SetDraggable();
    // Pointer down and up: the press events, timed by UpdateHandler.
    CGestureHandler& SetPressable();
    // Every frame, from the owner: times a press in progress.
    void UpdateHandler(float dt);

  private:
    void OnClick(const Engine::PointerEventData& e);
    void OnReleaseTap(const Engine::PointerEventData& e);
    void OnBeginDrag(const Engine::PointerEventData& e);
    void OnDrag(const Engine::PointerEventData& e);
    void OnEndDrag(const Engine::PointerEventData& e);
    void OnPointerDown(const Engine::PointerEventData& e);
    void OnPointerUp(const Engine::PointerEventData& e);

    Engine::Lifetime m_life;  // binds the subscriptions on the trigger to this handler
    Engine::Ref<Engine::EventTrigger> m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0;
};

}  // namespace Yamble::UI
