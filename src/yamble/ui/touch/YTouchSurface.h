#pragma once
// An area that reports the touches on it: where each finger pressed, how it moves while it
// drags, and where it let go. Moves are reported only for pointers that pressed here, so a
// drag that began on something else never leaks in.
#include <map>

#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Yamble::UI {

class YTouchSurface : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
  public:
    struct Touch {
        explicit Touch(const Engine::PointerEventData& data)
            : PointerData(data), ScreenPos(data.position) {}

        Engine::PointerEventData PointerData;
        Engine::Vec2 ScreenPos;
    };

    Engine::Event<const Touch&> OnStartTouch;
    Engine::Event<const Touch&> OnMovingTouch;
    Engine::Event<const Touch&> OnEndTouch;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

  private:
    void Store(const Touch& touch);
    void Moving(const Engine::PointerEventData& e);

    std::map<int, Touch> _touches;
};

}  // namespace Yamble::UI
