/*
 * Lets tests fire pointer input at scene objects and read back, as text and copied event data,
 * which handlers ran and when. The fixture builds a scene in a headless run and attaches probe
 * components that all write to one shared journal. Send passes a single input to the real
 * dispatcher, the dispatcher calls a probe's handler, and the handler records the event before
 * running a test callback. A probe must have its journal set before its first event, so tests add
 * probes through Attach.
 */
#pragma once
// Components that write down the pointer events they receive, and a scene fixture whose
// root's local space is screen space, so boxes are placed by their screen centre.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Testing {

// The three vectors run in parallel: index i describes the same event in each, as long as entries
// are added through Probe::Note.
struct Journal {
    std::vector<std::string> lines;  // "Label:event"
    std::vector<Engine::PointerEventData> events;
    std::vector<std::int64_t> frames;  // the frame each event arrived in

    // An empty journal gives an empty string, and two entries give "A:down A:up" with no space at
    // either end.
    std::string Joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

class Probe : public Engine::Component {
  public:
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Engine::PointerEventData&)> onDown, onClick;

  protected:
    // Stores a copy of the event, so later changes to the dispatcher's object do not alter what
    // was recorded.
    void Note(const char* what, Engine::PointerEventData& e) {
        journal->lines.push_back(label + ":" + what);
        journal->events.push_back(e);
        journal->frames.push_back(Engine::CurrentRun().time.frameCount);
    }
};

class AllHandlers : public Probe,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerClickHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
  public:
    // Recording comes before the callback, so the journal holds the event as it arrived even if
    // onDown changes it.
    void OnPointerDown(Engine::PointerEventData& e) override {
        Note("down", e);
        if (onDown) onDown(e);
    }
    void OnPointerUp(Engine::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(Engine::PointerEventData& e) override {
        Note("click", e);
        if (onClick) onClick(e);
    }
    void OnBeginDrag(Engine::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(Engine::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(Engine::PointerEventData& e) override { Note("end", e); }
};

class ClickOnly : public Probe, public Engine::IPointerClickHandler {
  public:
    void OnPointerClick(Engine::PointerEventData& e) override { Note("click", e); }
};

class PressOnly : public Probe,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IPointerClickHandler {
  public:
    void OnPointerDown(Engine::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(Engine::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(Engine::PointerEventData& e) override { Note("click", e); }
};

class DragOnly : public Probe,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
  public:
    void OnBeginDrag(Engine::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(Engine::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(Engine::PointerEventData& e) override { Note("end", e); }
};

class PointerScene : public testing::Test {
  public:
    // With anchors and pivot at zero, the root's bottom-left corner is its local origin, which is
    // what makes a box's anchoredPosition equal its screen centre.
    PointerScene() : root(run.rt.scenes.Active().CreateRoot("Root")) {
        root.rect.anchorMin = root.rect.anchorMax = root.rect.pivot = {0, 0};
        root.rect.sizeDelta = {1136, 640};
    }

    // A raycast-target image centred on a screen point.
    Engine::SceneObject& Box(Engine::SceneObject& parent, const std::string& name,
                             Engine::Vec2 centre, Engine::Vec2 size = {100, 100}) {
        Engine::SceneObject& o = parent.CreateChild(name);
        o.rect.anchorMin = o.rect.anchorMax = {0, 0};
        // Under the root the origin is (0, 0), so a centre of (300, 300) is used as it is. Inside
        // a 100 by 100 box centred there, the parent's corner is (250, 250), so a child centred at
        // (320, 300) gets (70, 50).
        o.rect.anchoredPosition = centre - ParentOrigin(parent);
        o.rect.sizeDelta = size;
        o.AddComponent<Engine::Image>();
        return o;
    }

    template <class P>
    P& Attach(Engine::SceneObject& o) {
        // P has to derive from Probe. The label is copied from the object's name here, so renaming
        // the object later does not change its journal entries.
        P& p = o.AddComponent<P>();
        p.journal = &journal;
        p.label = o.name;
        return p;
    }

    // Dispatches a batch of one input at once without advancing the frame, so several calls in a
    // row are recorded under the same frame number.
    void Send(Engine::PointerInput::Kind kind, Engine::Vec2 at, int pointerId = -1) {
        const std::vector<Engine::PointerInput> input{{kind, pointerId, at}};
        run.rt.events.Dispatch(input, run.rt.scenes);
    }
    void Down(Engine::Vec2 at, int id = -1) { Send(Engine::PointerInput::Kind::Down, at, id); }
    void Move(Engine::Vec2 at, int id = -1) { Send(Engine::PointerInput::Kind::Move, at, id); }
    void Up(Engine::Vec2 at, int id = -1) { Send(Engine::PointerInput::Kind::Up, at, id); }

    // An empty result means that nothing was hit.
    std::string HitName(Engine::Vec2 at) {
        const Engine::SceneObject* hit = run.rt.events.Raycast(at, run.rt.scenes);
        return hit ? hit->name : "";
    }

    // Must stay declared before root, because members are initialised in declaration order and
    // root refers to an object created inside run.
    HeadlessRun run;
    Engine::SceneObject& root;
    Journal journal;

  private:
    // Children of boxes are placed relative to the box's bottom-left corner.
    static Engine::Vec2 ParentOrigin(const Engine::SceneObject& parent) {
        return parent.rect.LocalToWorld(parent.rect.GetRect().Min());
    }
};

}  // namespace Testing
