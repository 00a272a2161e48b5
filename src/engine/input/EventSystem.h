#pragma once
// Turns pointer input into pointer events on scene objects: raycast against raycast-target
// graphics from the top of the draw order down (canvas groups honoured), then pointer down
// to the nearest handler up the hierarchy, begin drag past the drag threshold, drag, and on
// release: pointer up, click (released over the pressed object), end drag.
//
// The rules:
// - Hits: an active, not destroyed object with an enabled Graphic whose raycastTarget is set
//   and whose rect (through its world matrix) contains the point; the last one drawn wins.
//   A collapsed rect (zero x or y scale) is never hit.
// - An enabled CanvasGroup with blocksRaycasts false, on the object or an ancestor, takes the
//   whole subtree out of hits and the pointer falls through to what lies beneath. A group with
//   interactable false does the same: simpler and safer than blocking without delivering, as
//   a switched-off panel can then neither act on a tap nor swallow it.
// - The pressed object is the nearest down handler up from the hit, or failing that the
//   nearest click handler; up and click go to it. The drag object is the nearest drag handler
//   up from the hit, chosen at press time.
// - A press becomes a drag once the pointer is farther than dragThreshold from where it
//   pressed. If the drag object is not the pressed object, the press is cancelled then (it
//   gets its pointer up at once and no click). As in mainstream toolkits, a drag of the
//   pressed object itself still ends in a click when released over it (e.dragging tells).
//   The pointer up of a press that was cancelled, or cut off by Reset, carries
//   eligibleForClick false; a real release carries true.
// - Motion is coalesced per frame, as mainstream toolkits do: of the moves a pointer makes in
//   one Dispatch only the last position is delivered, as one move (and one drag) carrying the
//   whole delta. A press or release of that pointer first delivers the motion before it, so
//   presses, releases and the motion between them keep their order. Game logic that counts
//   drags counts frames, whatever rate the mouse reports at.
// - Each handler call goes to every enabled handler component of the target object, in
//   component order. Targets are weak: one that died or went inactive is skipped, so handlers
//   may destroy objects or switch scenes from inside a callback.
#include <array>
#include <optional>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class SceneManager;

class EventSystem {
  public:
    float dragThreshold = 10;

    // One frame's input, in the order it happened.
    void Dispatch(const std::vector<PointerInput>& input, SceneManager& scenes);
    // The topmost raycast target under a screen point, or null.
    SceneObject* Raycast(Vec2 screen, const SceneManager& scenes) const;
    // Ends every pointer in progress (scene change): live pressed objects get their pointer up
    // and live dragged objects their end drag; no clicks.
    void Reset();

    // Screen and world through the scenes' camera (one to one when there is none).
    static Vec2 ScreenToWorld(Vec2 screen, const SceneManager& scenes);
    static Vec2 WorldToScreen(Vec2 world, const SceneManager& scenes);

    // Simultaneous pointers beyond this are ignored.
    static constexpr std::size_t kMaxPointers = 16;

  private:
    // One per pointer id. The mouse keeps its slot, so hovering gives its next press a delta;
    // a finger frees its slot on release.
    struct PointerState {
        bool used = false;
        bool pressed = false;
        PointerEventData data;
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        Ref<SceneObject> current;
        std::optional<Vec2> pendingMove;  // where this frame's motion has got to, not yet sent
    };

    PointerState* Find(int pointerId);
    PointerState* Acquire(int pointerId, Vec2 position);
    void Track(PointerState& s, Vec2 position);
    void FlushMove(PointerState& s, const SceneManager& scenes);
    void Down(PointerState& s, Vec2 position, const SceneManager& scenes);
    void Move(PointerState& s, Vec2 position, const SceneManager& scenes);
    void Up(PointerState& s, Vec2 position, const SceneManager& scenes);
    void BeginDrag(PointerState& s);
    void End(PointerState& s, bool deliverClick);
    template <class H>
    void Send(PointerState& s, const Ref<SceneObject>& target, void (H::*fn)(PointerEventData&));

    std::array<PointerState, kMaxPointers> m_pointers;
};

}  // namespace Engine
