#pragma once
// A piece that follows the finger while it is held: focused on the first press or drag
// event, placed under the pointer (plus a designer offset) on every event, let go on the
// first release or end of drag. Base of the draggable game pieces.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
}

namespace Yamble::UI {

class YDraggable : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IBeginDragHandler {
  public:
    bool Disabled = false;
    Engine::Event<const Engine::PointerEventData&> OnFocusDrag;
    Engine::Event<const Engine::PointerEventData&> OnDragging;
    Engine::Event<const Engine::PointerEventData&> OnDragEnd;
    // Added to the anchored position once the piece sits under the finger.
    Engine::Vec2 offset;

    void OnPointerDown(Engine::PointerEventData& ev) override;
    void OnPointerUp(Engine::PointerEventData& ev) override;
    void OnDrag(Engine::PointerEventData& ev) override;
    void OnEndDrag(Engine::PointerEventData& ev) override;
    void OnBeginDrag(Engine::PointerEventData& ev) override;

    // Takes the own rect, the root of the hierarchy and the camera of its canvas (none when
    // the root is no canvas). Until then the piece is not moved.
    void InitDraggable();

    template <class F>
    void ExecOnEnabled(F&& callback) {
        if (!Disabled) callback();
    }

    // The own rect; none before InitDraggable.
    Engine::RectTransform* OwnRect() const { return _rt; }

    template <class F>
    static void Describe(F& f) {
        f.Field("offset", &YDraggable::offset);
    }

  protected:
    // Focus (once per hold), then under the pointer.
    void SetFocus(const Engine::PointerEventData& ev);
    // Under the pointer, then the end of the hold (once).
    void SetUnfocus(const Engine::PointerEventData& ev);

    Engine::Ref<Engine::Camera> _camera;
    Engine::RectTransform* _rt = nullptr;
    Engine::Ref<Engine::SceneObject> _root;  // its rect is the plane the pointer lands on
    bool _isFocus = false;

  private:
    void PlaceUnderPointer(const Engine::PointerEventData& ev);
};

}  // namespace Yamble::UI
