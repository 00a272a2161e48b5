/*
 * Tests how pointer event listeners are attached to an EventTrigger. The fixture puts a trigger on
 * a button object and gives the tests a Listen helper, whose callbacks append a label to the
 * shared list heard. Events are delivered by calling the trigger's own handlers, and the list then
 * shows who was called and in what order. The caller owns the PointerEventListener, and reusing
 * one moves its registration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/EventTrigger.h"
#include "engine/scene/Scene.h"
#include "yamble/extensions/PointerEventsExt.h"

using Engine::EventTrigger;
using Engine::PointerEventData;
using Engine::SceneObject;
using Yamble::Core::PointerEventListener;
using Yamble::Core::PointerEventsExt;
using Yamble::Core::PointerEventType;

class PointerEventsExtTest : public testing::Test {
  protected:
    // Adds a listener that writes `label` down when it is called.
    void Listen(EventTrigger& events, PointerEventType type, const std::string& label,
                PointerEventListener& listener) {
        // The label is copied into the callback because the caller's string may be a temporary
        // that is gone by the time the event arrives. The callback also keeps this, so it must not
        // be called after the fixture has ended.
        PointerEventsExt::AddPointerEventListener(
            events, type, owner, [this, label](const PointerEventData&) { heard.push_back(label); },
            listener);
    }

    Testing::HeadlessRun run;
    SceneObject& object = run.rt.scenes.Active().CreateRoot("Button");
    EventTrigger& events = object.AddComponent<EventTrigger>();
    // Stands alone outside the scene and serves only as the owner passed along with each
    // registration.
    SceneObject owner{"Listener"};
    std::vector<std::string> heard;
    PointerEventData data;
};

TEST_F(PointerEventsExtTest, EachTypeListensToItsOwnKindOfEvent) {
    struct Case {
        PointerEventType type;
        std::function<void(EventTrigger&, PointerEventData&)> deliver;
    };
    const std::vector<Case> cases = {
        {PointerEventType::PointerDown,
         [](EventTrigger& t, PointerEventData& e) { t.OnPointerDown(e); }},
        {PointerEventType::PointerUp,
         [](EventTrigger& t, PointerEventData& e) { t.OnPointerUp(e); }},
        {PointerEventType::PointerClick,
         [](EventTrigger& t, PointerEventData& e) { t.OnPointerClick(e); }},
        {PointerEventType::BeginDrag,
         [](EventTrigger& t, PointerEventData& e) { t.OnBeginDrag(e); }},
        {PointerEventType::Drag, [](EventTrigger& t, PointerEventData& e) { t.OnDrag(e); }},
        {PointerEventType::EndDrag, [](EventTrigger& t, PointerEventData& e) { t.OnEndDrag(e); }},
    };
    // Sized up front because the elements are handed out by reference; growing the vector later
    // would move them.
    std::vector<PointerEventListener> listeners(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        Listen(events, cases[i].type, std::to_string(i), listeners[i]);
    // All six listeners sit on the same trigger, so a heard list with exactly one label proves
    // both that the right one ran and that the other five stayed silent.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        heard.clear();
        cases[i].deliver(events, data);
        EXPECT_EQ(heard, std::vector<std::string>{std::to_string(i)}) << "type " << i;
    }
}

TEST_F(PointerEventsExtTest, AddingAListenerAgainMovesItInsteadOfDoublingIt) {
    PointerEventListener first, second;
    Listen(events, PointerEventType::PointerClick, "first", first);
    Listen(events, PointerEventType::PointerClick, "second", second);
    // Reuses the listener that is already attached. Its old entry goes and the new one joins at
    // the end, which is why second is now heard before it.
    Listen(events, PointerEventType::PointerClick, "first again", first);
    events.OnPointerClick(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first again"}));

    heard.clear();
    // Reusing the listener for another event type takes it off the click as well, so the click
    // reaches only second and the press only the moved one.
    Listen(events, PointerEventType::PointerDown, "first moved", first);  // off the click
    events.OnPointerClick(data);
    events.OnPointerDown(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first moved"}));
}

TEST_F(PointerEventsExtTest, AListenerOfADestroyedObjectCanListenElsewhere) {
    // Declared outside the block so that it outlives the trigger it is first attached to.
    PointerEventListener listener;
    {
        SceneObject gone{"Gone"};
        Listen(gone.AddComponent<EventTrigger>(), PointerEventType::PointerDown, "gone", listener);
    }
    // The listener still remembers a registration on a trigger that no longer exists. Attaching it
    // here has to work without touching that trigger, and the old callback must not be heard.
    Listen(events, PointerEventType::PointerDown, "here", listener);
    events.OnPointerDown(data);
    EXPECT_EQ(heard, std::vector<std::string>{"here"});
}
