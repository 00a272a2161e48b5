/*
 * Passes each pointer callback straight on to the event member of its kind; the data goes out as a
 * const reference, so listeners get it read-only.
 */
#include "engine/input/EventTrigger.h"

namespace Engine {

void EventTrigger::OnPointerDown(PointerEventData& e) {
    PointerDown(e);
}
void EventTrigger::OnPointerUp(PointerEventData& e) {
    PointerUp(e);
}
void EventTrigger::OnPointerClick(PointerEventData& e) {
    PointerClick(e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) {
    BeginDrag(e);
}
void EventTrigger::OnDrag(PointerEventData& e) {
    Drag(e);
}
void EventTrigger::OnEndDrag(PointerEventData& e) {
    EndDrag(e);
}

}  // namespace Engine
