/*
 * Moves a box with the pointer by working in world space and keeping the distance between pointer
 * and pivot that was measured when the drag began.
 */
#include "app/showcase/DragFollow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace App::Showcase {

static Engine::Vec2 ToWorld(Engine::Vec2 screen) {
    Engine::Camera* cam = Engine::Camera::Main();
    // With no main camera the screen point itself serves as the world point.
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}

void DragFollow::OnPointerDown(Engine::PointerEventData&) {
    Rect().localScale = {pressedScale, pressedScale, 1};
}

void DragFollow::OnPointerUp(Engine::PointerEventData&) {
    Rect().localScale = {1, 1, 1};
}

void DragFollow::OnBeginDrag(Engine::PointerEventData& e) {
    // Keeps the box from jumping to the pointer: pressed at x 100 with the pivot at 130, the
    // offset is 30, so a pointer at 150 puts the pivot at 180.
    _grabOffset = Rect().Position() - ToWorld(e.pressPosition);
}

void DragFollow::OnDrag(Engine::PointerEventData& e) {
    Rect().SetPosition(ToWorld(e.position) + _grabOffset);
}

void DragFollow::OnEndDrag(Engine::PointerEventData&) {}

}  // namespace App::Showcase
