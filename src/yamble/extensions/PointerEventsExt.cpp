/*
 * Maps an event type to the matching event of a trigger and keeps each listener record registered
 * in at most one place. Adding first undoes the registration stored in the record, then overwrites
 * the record with the new one.
 */
#include "yamble/extensions/PointerEventsExt.h"

namespace Yamble::Core {

Engine::Event<const Engine::PointerEventData&>& PointerEventsExt::EventOf(
    Engine::EventTrigger& events, PointerEventType eventType) {
    switch (eventType) {
        case PointerEventType::PointerUp:
            return events.PointerUp;
        case PointerEventType::PointerClick:
            return events.PointerClick;
        case PointerEventType::BeginDrag:
            return events.BeginDrag;
        case PointerEventType::Drag:
            return events.Drag;
        case PointerEventType::EndDrag:
            return events.EndDrag;
        case PointerEventType::PointerDown:
            // Leaves the switch for the final return, which also serves values outside the enum.
            break;
    }
    return events.PointerDown;
}

void PointerEventsExt::AddPointerEventListener(Engine::EventTrigger& events,
                                               PointerEventType eventType,
                                               const Engine::Lifetime& owner, Callback callback,
                                               PointerEventListener& listener) {
    // The removal must use the old trigger, type and id before they are overwritten below. An id
    // of 0 means not yet registered.
    if (Engine::EventTrigger* previous = listener.events.Get(); previous && listener.id != 0)
        EventOf(*previous, listener.eventType).Remove(listener.id);
    listener.events.Reset(&events);
    listener.eventType = eventType;
    listener.id = EventOf(events, eventType).Add(owner, std::move(callback));
}

}  // namespace Yamble::Core
