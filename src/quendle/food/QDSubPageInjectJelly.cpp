/*
 * Runs a cycle of callbacks around one injector. Show hides the holes and flies the injector in,
 * Shown enables it, and the end of a drag calls Release, whose injection leads to Filled and then,
 * after the flight back, to Parked. There the stage either waits for the next drag or asks the
 * game controller for the next page. The steps share _curFilledHole, which rises only in Filled.
 * InitSubPage has to come before Show, which reads the chosen kind from the page.
 */
#include "quendle/food/QDSubPageInjectJelly.h"

#include <string>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/JellyModels.h"
#include "quendle/food/QDJellyInjector.h"
#include "quendle/food/QDPageFillJelly.h"
#include "yamble/food/YFGameController.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Quendle::Food {

namespace {

// The injector enters from the right of its parking place and shrinks into it.
constexpr Engine::Vec2 kFlyFrom{600, 0};
constexpr Engine::Vec2 kFlyTo{0, 0};
// Comes to (110, 100): nine tenths of the way from 600 to 0 is 60, then (50, 100) is added, which
// bends the path off the straight line.
constexpr Engine::Vec2 kFlyControl = kFlyFrom + (kFlyTo - kFlyFrom) * 0.9f + Engine::Vec2{50, 100};
constexpr float kParkedScale = 0.8f;
constexpr float kParkDuration = 0.5f;

}  // namespace

void QDSubPageInjectJelly::InitSubPage(QDPageFillJelly& page) {
    _page.Reset(&page);
}

void QDSubPageInjectJelly::UpdateSubPage(float dt) {
    _twTransition.Update(dt);
}

void QDSubPageInjectJelly::Show(std::function<void()> onDone) {
    Object().SetActive(true);
    const QDPageFillJelly* page = _page.Get();
    // A kind without its drop leaves every hole with its designer picture.
    const JellyModel* drop = page ? FindJelly(drops, page->SelectedJelly) : nullptr;
    for (const auto& ref : holes) {
        Engine::Image* hole = ref.Get();
        if (!hole) continue;
        if (drop) hole->sprite = drop->sprite;
        // Filled switches the holes on again one by one, by then with the sprite chosen here.
        hole->Object().SetActive(false);
    }
    if (QDJellyInjector* inj = injector.Get()) {
        // Done before the position is set, because anchoredPosition is relative to the parent: the
        // flight's end at (0, 0) is meant within injectorArea.
        if (Engine::SceneObject* area = injectorArea.Get()) inj->Object().SetParent(area);
        inj->Rect().anchoredPosition = kFlyFrom;
        inj->OnDragEnd.Add(*this, [this](const Engine::PointerEventData&) { Release(); });
    }
    _twTransition
        .Start([this, onDone = std::move(onDone)] { Shown(onDone); },
               Yamble::Tween::Timing(showDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { PlaceInjector(t); });
}

void QDSubPageInjectJelly::PlaceInjector(float t) {
    QDJellyInjector* inj = injector.Get();
    if (!inj) return;
    Engine::RectTransform& rt = inj->Rect();
    // At t = 0.5 the curve gives (205, 50) and the scale below is 0.9; at t = 1 they reach (0, 0)
    // and 0.8.
    rt.anchoredPosition = Yamble::Tween::YBezierCurve::Quadratic(kFlyFrom, kFlyControl, kFlyTo, t);
    rt.localScale.x = rt.localScale.y = 1 - (1 - kParkedScale) * t;
}

void QDSubPageInjectJelly::Shown(const std::function<void()>& onDone) {
    if (QDJellyInjector* inj = injector.Get()) inj->Disabled = false;
    if (onDone) onDone();
    if (!holes.empty()) return;
    // No release could ever end the page.
    Engine::CurrentRun().log.Error(DebugName() + ": no holes to fill: the page moves on");
    ToNextPage();
}

void QDSubPageInjectJelly::Release() {
    QDJellyInjector* inj = injector.Get();
    if (IsInjectDone() || !inj) return;
    // Taken once, so the hole the injector is sent to and the one Filled shows are the same.
    const int idx = _curFilledHole;
    const Engine::Image* hole = Hole(idx);
    // A hole that is gone is filled where the needle is.
    inj->Inject(hole ? hole->Rect().Position() : inj->TipPosition(), [this, idx] { Filled(idx); });
}

void QDSubPageInjectJelly::Filled(int idx) {
    if (Engine::Image* hole = Hole(idx)) hole->Object().SetActive(true);
    // Counted even when the hole is gone, so the stage can still end, and before the flight back,
    // so Parked sees the new count: with 3 holes the third fill makes it 3 and the stage is done.
    ++_curFilledHole;
    if (QDJellyInjector* inj = injector.Get())
        inj->Move(ParkPosition(), true, kParkDuration, [this] { Parked(); });
}

void QDSubPageInjectJelly::Parked() {
    if (IsInjectDone()) ToNextPage();
}

void QDSubPageInjectJelly::ToNextPage() {
    const QDPageFillJelly* page = _page.Get();
    if (Yamble::Food::YFGameController* gc = page ? page->GameController.Get() : nullptr)
        gc->NextPage();
}

Engine::Vec2 QDSubPageInjectJelly::ParkPosition() const {
    if (const Engine::SceneObject* area = injectorArea.Get()) return area->rect.Position();
    // Without a parking area the injector's present position is the target, so it stays where it
    // is.
    const QDJellyInjector* inj = injector.Get();
    return inj ? inj->Rect().Position() : Engine::Vec2{};
}

void QDSubPageInjectJelly::CheckScene(const QDSubPageInjectJelly& sub, Engine::SceneCheck& check) {
    if (sub.holes.empty())
        check.Within(".holes",
                     [&] { check.Problem("no holes to fill: the page could never end"); });
    if (!sub.injector) check.Within(".injector", [&] { check.Problem("not set"); });
    if (!sub.injectorArea) check.Within(".injectorArea", [&] { check.Problem("not set"); });
}

}  // namespace Quendle::Food
