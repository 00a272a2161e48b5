#include "engine/input/EventSystem.h"

#include <cmath>

#include "engine/render/DrawOrder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

template <class H>
bool HasHandler(const SceneObject& o) {
    for (auto& c : o.Components())
        if (c->enabled && dynamic_cast<H*>(c.get())) return true;
    return false;
}

template <class H>
SceneObject* FindHandlerUp(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every live handler on the target. The target is looked up again after each call
// because a handler may destroy it, deactivate it or unload its scene.
template <class H>
void Execute(const Ref<SceneObject>& target, PointerEventData& e,
             void (H::*fn)(PointerEventData&)) {
    for (std::size_t i = 0;; ++i) {
        SceneObject* o = target.Get();
        if (!o || o->IsDestroyed() || i >= o->Components().size()) return;
        Component& c = *o->Components()[i];
        if (!c.IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(&c)) (h->*fn)(e);
    }
}

// A group that is not interactable is treated like one that lets rays through: the simple,
// safe form, so a disabled panel can never swallow or act on a tap.
bool LetsRaysThrough(const SceneObject& o) {
    for (auto& c : o.Components()) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g && g->enabled && (!g->blocksRaycasts || !g->interactable)) return true;
    }
    return false;
}

bool IsRaycastTarget(const SceneObject& o) {
    for (auto& c : o.Components()) {
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled && g->raycastTarget) return true;
    }
    return false;
}

bool RectContains(const SceneObject& o, Vec2 world) {
    const Affine m = o.rect.WorldMatrix();
    if (std::abs(m.Determinant()) < 1e-12f) return false;  // collapsed: nothing to touch
    return o.rect.GetRect().Contains(m.Inverse().Apply(world));
}

// Hierarchy order is draw order, so the last hit found is the topmost.
void HitTest(SceneObject& o, Vec2 world, SceneObject*& hit) {
    if (!o.ActiveSelf() || o.IsDestroyed() || LetsRaysThrough(o)) return;
    if (IsRaycastTarget(o) && RectContains(o, world)) hit = &o;
    for (auto& child : o.Children()) HitTest(*child, world, hit);
}

}  // namespace

Vec2 EventSystem::ScreenToWorld(Vec2 screen, const SceneManager& scenes) {
    const Camera* camera = scenes.FindComponent<Camera>();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vec2 EventSystem::WorldToScreen(Vec2 world, const SceneManager& scenes) {
    const Camera* camera = scenes.FindComponent<Camera>();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

SceneObject* EventSystem::Raycast(Vec2 screen, const SceneManager& scenes) const {
    const Vec2 world = ScreenToWorld(screen, scenes);
    SceneObject* hit = nullptr;
    ForEachRootInDrawOrder(scenes, [&](SceneObject& root) { HitTest(root, world, hit); });
    return hit;
}

void EventSystem::Dispatch(const std::vector<PointerInput>& input, SceneManager& scenes) {
    // By index and by copy: a handler may add input to the very list being dispatched.
    for (std::size_t i = 0; i < input.size(); ++i) {
        const PointerInput in = input[i];
        const bool opens = in.kind == PointerInput::Kind::Down || in.pointerId == -1;
        PointerState* s = opens ? Acquire(in.pointerId, in.position) : Find(in.pointerId);
        if (!s) continue;
        if (in.kind == PointerInput::Kind::Move) {
            s->pendingMove = in.position;
            continue;
        }
        FlushMove(*s, scenes);
        if (in.kind == PointerInput::Kind::Down)
            Down(*s, in.position, scenes);
        else
            Up(*s, in.position, scenes);
    }
    for (PointerState& s : m_pointers) FlushMove(s, scenes);
}

void EventSystem::Reset() {
    for (PointerState& s : m_pointers)
        if (s.used && s.pressed) End(s, false);
}

EventSystem::PointerState* EventSystem::Find(int pointerId) {
    for (PointerState& s : m_pointers)
        if (s.used && s.data.pointerId == pointerId) return &s;
    return nullptr;
}

EventSystem::PointerState* EventSystem::Acquire(int pointerId, Vec2 position) {
    if (PointerState* s = Find(pointerId)) return s;
    for (PointerState& s : m_pointers) {
        if (s.used) continue;
        s = PointerState{};
        s.used = true;
        s.data.pointerId = pointerId;
        s.data.position = position;  // a new pointer starts without a delta
        return &s;
    }
    return nullptr;
}

void EventSystem::Track(PointerState& s, Vec2 position) {
    s.data.delta = position - s.data.position;
    s.data.position = position;
}

void EventSystem::FlushMove(PointerState& s, const SceneManager& scenes) {
    if (!s.used || !s.pendingMove) return;
    const Vec2 to = *s.pendingMove;
    s.pendingMove.reset();
    Move(s, to, scenes);
}

void EventSystem::Down(PointerState& s, Vec2 position, const SceneManager& scenes) {
    if (s.pressed) End(s, false);  // the release got lost; never leave a press hanging
    s.used = true;
    Track(s, position);
    SceneObject* hit = Raycast(position, scenes);
    const Ref<SceneObject> downHandler = FindHandlerUp<IPointerDownHandler>(hit);
    s.press =
        downHandler ? downHandler : Ref<SceneObject>(FindHandlerUp<IPointerClickHandler>(hit));
    s.drag.Reset(FindHandlerUp<IDragHandler>(hit));
    s.current.Reset(hit);
    s.pressed = true;
    s.data.pressPosition = position;
    s.data.dragging = false;
    s.data.eligibleForClick = true;
    Send(s, downHandler, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(PointerState& s, Vec2 position, const SceneManager& scenes) {
    Track(s, position);
    if (!s.pressed) return;  // hover: nothing listens to it
    s.current.Reset(Raycast(position, scenes));
    if (!s.drag) return;
    if (!s.data.dragging) {
        // Inside the threshold a wobbling finger is still a tap.
        if (Vec2::Distance(position, s.data.pressPosition) <= dragThreshold) return;
        BeginDrag(s);
        if (!s.pressed) return;  // ended from inside a callback
    }
    Send(s, s.drag, &IDragHandler::OnDrag);
}

void EventSystem::BeginDrag(PointerState& s) {
    s.data.dragging = true;
    Send(s, s.drag, &IBeginDragHandler::OnBeginDrag);
    if (!s.pressed || s.press == s.drag) return;
    // Dragging something else (a list holding a button) cancels the press.
    const Ref<SceneObject> cancelled = s.press;
    s.press.Reset();
    s.data.eligibleForClick = false;
    Send(s, cancelled, &IPointerUpHandler::OnPointerUp);
}

void EventSystem::Up(PointerState& s, Vec2 position, const SceneManager& scenes) {
    Track(s, position);
    if (s.pressed) {
        s.current.Reset(Raycast(position, scenes));
        End(s, true);
    } else if (s.data.pointerId != -1) {
        s.used = false;
    }
}

void EventSystem::End(PointerState& s, bool deliverClick) {
    // Marked ended first, so a Reset from inside a callback does not end it twice.
    s.pressed = false;
    const Ref<SceneObject> press = s.press;
    const Ref<SceneObject> drag = s.drag;
    const bool click = deliverClick && s.data.eligibleForClick;
    s.data.eligibleForClick = click;  // the pointer up of a cut-off press says so
    Send(s, press, &IPointerUpHandler::OnPointerUp);
    if (click && press && s.current) {
        SceneObject* over = FindHandlerUp<IPointerClickHandler>(s.current.Get());
        if (over && press == over) Send(s, press, &IPointerClickHandler::OnPointerClick);
    }
    if (s.data.dragging) Send(s, drag, &IEndDragHandler::OnEndDrag);
    s.press.Reset();
    s.drag.Reset();
    s.data.dragging = false;
    s.data.eligibleForClick = false;
    if (s.data.pointerId != -1) s.used = false;
}

template <class H>
void EventSystem::Send(PointerState& s, const Ref<SceneObject>& target,
                       void (H::*fn)(PointerEventData&)) {
    s.data.pointerPress = s.press.Get();
    s.data.pointerDrag = s.drag.Get();
    s.data.pointerCurrentRaycast = s.current.Get();
    Execute(target, s.data, fn);
}

}  // namespace Engine
