#pragma once
// Showcase piece: a box that follows the pointer while it is dragged, and squashes a little
// while held so a touch always answers.
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace App::Showcase {

class DragFollow : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
  public:
    float pressedScale = 0.92f;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("pressedScale", &DragFollow::pressedScale);
    }

  private:
    Engine::Vec2 _grabOffset;  // pointer to pivot, in world space
};

}  // namespace App::Showcase
