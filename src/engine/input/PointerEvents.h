#pragma once
// Pointer events delivered to components. A component takes part by deriving from the
// handler interfaces it cares about.
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    int pointerId = -1;                            // mouse -1, fingers by id
    Vec2 position;                                 // screen, y up from the bottom-left
    Vec2 delta;                                    // since the last event of this pointer
    Vec2 pressPosition;                            // where the press began
    SceneObject* pointerPress = nullptr;           // the object that took the press
    SceneObject* pointerDrag = nullptr;            // the object that takes the drag
    SceneObject* pointerCurrentRaycast = nullptr;  // what is under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace Engine
