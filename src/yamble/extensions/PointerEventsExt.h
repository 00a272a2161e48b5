#pragma once
// Listening to an object's pointer events from plain code without registering one callback
// twice.
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Ref.h"

namespace Yamble::Core {

enum class PointerEventType : std::int32_t {
    PointerDown = 0,
    PointerUp = 1,
    PointerClick = 2,
    BeginDrag = 3,
    Drag = 4,
    EndDrag = 5
};

// Where one listener is registered. C++ callables cannot be compared, so this record, kept by
// the listener and handed back on every add, is what makes a callback "the same" one.
struct PointerEventListener {
    Engine::Ref<Engine::EventTrigger> events;
    PointerEventType eventType = PointerEventType::PointerDown;
    Engine::SubscriptionId id = 0;
};

struct PointerEventsExt {
    using Callback = std::function<void(const Engine::PointerEventData&)>;

    // The event of that type on the dispatcher.
    static Engine::Event<const Engine::PointerEventData&>& EventOf(Engine::EventTrigger& events,
                                                                   PointerEventType eventType);
    // Removes the listener from wherever it is registered, then adds the callback, bound to the
    // owner's lifetime, at the end of the event of `eventType`.
    static void AddPointerEventListener(Engine::EventTrigger& events, PointerEventType eventType,
                                        const Engine::Lifetime& owner, Callback callback,
                                        PointerEventListener& listener);
};

}  // namespace Yamble::Core
