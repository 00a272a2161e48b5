/*
 * Animates the fridge's tray, door and scale, and passes time on to its clock. InitFridge comes
 * first, as it stores the tray item's resting position and the rect that Pulse scales. Tray and
 * door share _twLerp, and with autoCloseDoor the tray's end callback starts the door on it. Pulse
 * has a tween of its own, so it can run alongside the door.
 */
#include "quendle/food/QDFridge.h"

#include <algorithm>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "quendle/food/SfxOf.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/food/FoodFx.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;
using Yamble::Tween::Timing;

namespace {
constexpr float kTrayDuration = 0.8f;
constexpr float kDoorDuration = 0.8f;
constexpr float kTrayItemMaxSize = 100;
constexpr Engine::Vec2 kTrayRise{0, 20};
}  // namespace

void QDFridge::InitFridge(Yamble::Core::ISceneStarter& starter, Engine::SpritePtr trayItem) {
    _sfx.Reset(SfxOf(starter));
    _rt = &Rect();
    if (Engine::CanvasGroup* tray = cgTray.Get()) tray->alpha = 0;
    if (Engine::Image* item = imgTrayItem.Get()) {
        if (trayItem) {
            item->sprite = std::move(trayItem);
            ImageExtensions::SetMaxSize(*item, kTrayItemMaxSize);
        }
        // Read before an animation moves the item, because AnimateTray derives both ends of the
        // rise from it.
        _initTrayPos = item->Rect().anchoredPosition;
    }
    if (QDClock* c = clock.Get()) c->InitClock(starter);
}

void QDFridge::UpdateFridge(float dt) {
    _twLerp.Update(dt);
    _twPulse.Update(dt);
    if (QDClock* c = clock.Get()) c->UpdateClock(dt);
}

void QDFridge::AnimateTray(bool autoCloseDoor, std::function<void()> onDone) {
    // A resting position of (0, 50) gives a start of (0, 30).
    const Engine::Vec2 start = _initTrayPos - kTrayRise;
    // With autoCloseDoor, onDone is handed on and waits for the door to finish. The lambda is
    // mutable because it moves onDone out.
    auto then = [this, autoCloseDoor, onDone = std::move(onDone)]() mutable {
        if (autoCloseDoor)
            CloseDoor(std::move(onDone));
        else if (onDone)
            onDone();
    };
    _twLerp.Start(std::move(then), Timing(kTrayDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this, start](float t) { TrayStep(start, t); });
}

void QDFridge::CloseDoor(std::function<void()> onDone) {
    Pulse(nullptr);
    Yamble::Food::PlaySfx(_sfx.Get(), sfxCloseDoorId);
    _twLerp.Start(std::move(onDone), Timing(kDoorDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { DoorStep(t); });
}

void QDFridge::AnimateClock(std::function<void()> onDone) {
    if (QDClock* c = clock.Get())
        c->Animate(std::move(onDone));
    else if (onDone)
        onDone();  // a fridge without a clock must not hold the page
}

void QDFridge::Pulse(std::function<void()> onDone) {
    _twPulse
        .Start(std::move(onDone),
               Yamble::Anim::YAnimFactory::PulseSteps(1, 1, Yamble::Tween::Easing::Linear), true)
        .OnLerp.Add([this](Engine::Vec2 s) {
            // Null until InitFridge has run.
            if (!_rt) return;
            _rt->localScale.x = s.x;
            _rt->localScale.y = s.y;
        });
}

// The tray is fully shown half way, while the dough rises into place.
void QDFridge::TrayStep(Engine::Vec2 start, float t) {
    if (Engine::CanvasGroup* tray = cgTray.Get()) tray->alpha = std::min(2 * t, 1.0f);
    // The clamp keeps the item between start and rest: at t = 0.25 it has covered 5 of the 20
    // units.
    if (Engine::Image* item = imgTrayItem.Get())
        item->Rect().anchoredPosition = start + (_initTrayPos - start) * std::clamp(t, 0.0f, 1.0f);
}

// Cross-fades the two door pictures, their alphas adding up to 1: t = 0.25 gives closed 0.25 and
// open 0.75.
void QDFridge::DoorStep(float t) {
    if (Engine::Image* door = imgDoorClose.Get()) ImageExtensions::SetAlpha(*door, t);
    if (Engine::Image* door = imgDoorOpen.Get()) ImageExtensions::SetAlpha(*door, 1 - t);
}

}  // namespace Quendle::Food
