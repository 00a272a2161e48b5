/*
 * Sets up draggable decoration pieces and brings back those dropped outside their area. The base
 * class owns the image, the drag hooks and the glide; the two derived kinds differ in how they get
 * their picture and when they become visible. InitPiece has to run before a picture is set, as it
 * fetches the image.
 */
#include "quendle/food/QDDonutDecor.h"

#include "quendle/food/Extensions.h"
#include "yamble/extensions/ImageExtensions.h"

namespace Quendle::Food {

namespace {

constexpr float kComeBack = 0.25f;     // seconds of the glide back into the area
constexpr float kPictureScale = 0.5f;  // decoration pictures are drawn at twice their size

}  // namespace

void QDDonutDecorBase::InitPiece() {
    _img.Reset(GetComponent<Engine::Image>());
    InitDraggable();
    // Picking a piece up in mid-glide ends the glide, which would otherwise go on moving it away
    // from the finger.
    OnFocusDrag.Add(*this, [this](const Engine::PointerEventData&) { _twBack.Stop(); });
    OnDragEnd.Add(*this, [this](const Engine::PointerEventData&) { ComeBack(); });
}

void QDDonutDecorBase::Activate(bool flag) {
    if (Engine::Image* img = _img.Get()) img->raycastTarget = flag;
    Disabled = !flag;
}

void QDDonutDecorBase::Hide() {
    _twBack.Stop();
    Object().SetActive(false);
}

// To the nearest point of the area's circle, when let go outside it.
void QDDonutDecorBase::ComeBack() {
    const Engine::SceneObject* area = _area.Get();
    if (!area) return;
    const Engine::Rect bounds = area->rect.GetRect();
    const Engine::Vec2 centre = bounds.Center();
    // Half the width alone sets the circle; the height of the area plays no part.
    const float radius = bounds.width / 2;
    const Engine::Vec2 from = Rect().Position();
    // Measured in the area's local space, the same space as the radius, then converted back to
    // world space for the move.
    const Engine::Vec2 offset = area->rect.WorldToLocal(from) - centre;
    const float distance = offset.Length();
    if (distance <= radius) return;
    // Shortens the offset to the radius and keeps its direction: radius 100 and offset (120, 160),
    // length 200, give (60, 80). The early return above also keeps a zero distance out of this
    // division.
    const Engine::Vec2 to = area->rect.LocalToWorld(centre + offset * (radius / distance));
    _twBack
        .Start(nullptr, Yamble::Tween::Timing(kComeBack, Yamble::Tween::Easing::OutQuad), from, to,
               true)
        .OnLerp.Add([this](Engine::Vec2 p) { Rect().SetPosition(p); });
}

QDDonutDecor& QDDonutDecor::InitDecor() {
    InitPiece();
    return *this;
}

void QDDonutDecor::SetImage(const Engine::SpritePtr& sprite, Engine::Vec2 pos) {
    StopComingBack();  // a reused piece lands where it is told
    if (Engine::Image* img = Img()) {
        img->sprite = sprite;
        // Follows the sprite assignment because the native size is taken from the current sprite.
        Yamble::Core::ImageExtensions::SetNativeSizeWithMul(*img, kPictureScale);
    }
    Rect().anchoredPosition = pos;
}

void QDDonutDecorUnique::InitDecor() {
    InitPiece();
    Object().SetActive(false);
}

void QDDonutDecorUnique::Show(const std::string& spriteId) {
    Engine::Image* img = Img();
    if (img) img->sprite = Extensions::GetSpriteFromFolder(id, spriteId, true);
    Object().SetActive(true);
    if (img) Yamble::Core::ImageExtensions::SetNativeSizeWithMul(*img, kPictureScale);
}

}  // namespace Quendle::Food
