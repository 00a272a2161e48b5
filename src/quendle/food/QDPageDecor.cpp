/*
 * Turns taps into changes on the donut. A category button opens the chooser, and the chooser's
 * pick goes through SelectItem to ApplyItem, which routes it by category. Bite mode is held in the
 * donut's CanBite: the eat and back controls push a value into it, and the page's subscription
 * answers with the sound and the swap of controls. InitGameElement has to run before a swap,
 * because it records the resting places that PlaceControls works from. Both tweens advance through
 * UpdateGameElement.
 */
#include "quendle/food/QDPageDecor.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/SceneCheck.h"
#include "quendle/food/Constants.h"
#include "quendle/food/QDBtnDecor.h"
#include "quendle/food/QDGameController.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

using Yamble::Core::StringExt;
using Yamble::Food::PlaySfx;
using Ev = const Engine::PointerEventData&;

namespace {

constexpr std::string_view kSprinklesId = "sprinkles";  // the category of sprinkle layers
constexpr float kSwap = 0.3f;                 // seconds the eat and back controls trade places
constexpr Engine::Vec2 kAway{0, -600};        // where bite mode sends the decorating controls
constexpr Engine::Vec2 kPlateFrom{-600, 0};   // the plate slides in from the left
constexpr Engine::Vec2 kPlateLift{-50, 100};  // ... over a little hump

Engine::Vec2 PosOf(const Engine::Ref<Engine::SceneObject>& obj) {
    const Engine::SceneObject* o = obj.Get();
    return o ? o->rect.anchoredPosition : Engine::Vec2{};
}

// An unset reference is skipped, so the tween callbacks can place controls without checking that
// the scene has them.
void SetPos(const Engine::Ref<Engine::SceneObject>& obj, Engine::Vec2 pos) {
    if (Engine::SceneObject* o = obj.Get()) o->rect.anchoredPosition = pos;
}

// The category of an item: its resource id after the last "/".
std::string CategoryOf(const std::string& decorId) {
    return StringExt::LastSplit(decorId, '/');
}

}  // namespace

void QDPageDecor::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    if (Engine::SceneObject* group = btnDecorGroup.Get())
        for (QDBtnDecor* btn : group->GetComponentsInChildren<QDBtnDecor>(true))
            btn->InitBtnDecor([this](const std::string& id) { OnClickBtnDecor(id); });
    // Categories with an entry here are matched by their whole name and taken before the face and
    // free-decoration branches of ApplyItem.
    _decorHandlers[std::string(Constants::GlazeId)] = [this](const DecorItemModel& m) {
        if (QDFinalDonut* d = donut.Get()) d->SetGlaze(m.id);
    };
    _decorHandlers[std::string(kSprinklesId)] = [this](const DecorItemModel& m) {
        if (QDFinalDonut* d = donut.Get()) d->SetSprinkle(m.id);
    };
    // The resting places are read before the subscription below, whose handler can start a swap.
    // Swaps are computed from these three values and not from where the controls happen to be, so
    // repeated swaps add up no drift.
    _initBtnEatPos = PosOf(btnTapToEat);
    _initBtnBackPos = PosOf(btnBack);
    _initDecorGroupPos = PosOf(decorGroup);
    // The reaction hangs on the value and not on the buttons, so TapToEat and BackToDecor share
    // one path for the sound, the hint and the swap.
    if (QDFinalDonut* d = donut.Get())
        d->CanBite.Subscribe(*this, [this](bool v) {
            PlaySfx(Sfx.Get(), std::string(Constants::SfxTap));
            if (v) EndHint();  // the buttons it points at slide away
            SwapBtnEat(v);
        });
    WireControls();
}

void QDPageDecor::WireControls() {
    // The member pointer is captured by value because the handler outlives this function. A button
    // that is not set is simply left unwired.
    auto onTap = [this](QDBtnBase* btn, auto action) {
        if (btn) btn->OnEndInside.Add(*this, [this, action](Ev) { (this->*action)(); });
    };
    auto btnOn = [](const Engine::Ref<Engine::SceneObject>& obj) {
        return obj ? obj->GetComponent<QDBtnBase>() : nullptr;
    };
    onTap(btnOn(btnTapToEat), &QDPageDecor::TapToEat);
    onTap(btnOn(btnBack), &QDPageDecor::BackToDecor);
    onTap(btnChangeBg.Get(), &QDPageDecor::ChangeBg);
    onTap(btnMakeMore.Get(), &QDPageDecor::LeaveGame);
    // Undo calls the donut and not a method of the page, so it cannot go through onTap.
    if (QDBtnBase* undo = btnUndo.Get())
        undo->OnEndInside.Add(*this, [this](Ev) {
            if (QDFinalDonut* d = donut.Get()) d->HideLastDecor();
        });
}

// The swap's running state also blocks the eat and back controls, so these updates have to
// continue for them to answer again.
void QDPageDecor::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    _twMoveDonut.Update(dt);
    _twBtnEat.Update(dt);
}

void QDPageDecor::OnShow() {
    YFGamePageBase::OnShow();
    Engine::SceneObject* area = donutArea.Get();
    if (Engine::SceneObject* plate = donutPlate.Get(); plate && area) plate->SetParent(area);
    // The plate is now a child of the area, so a zero offset is its resting place.
    const Engine::Vec2 to{};
    // The control point lies nine tenths of the way along, then is shifted by the lift: (-600, 0)
    // + (600, 0) * 0.9 + (-50, 100) gives (-110, 100).
    const Engine::Vec2 control = kPlateFrom + (to - kPlateFrom) * 0.9f + kPlateLift;
    // Placed at the start right away, so the plate is not seen at its old position before the
    // first tween step.
    SetPos(donutPlate, kPlateFrom);
    _twMoveDonut.Start([this] { PlateLanded(); }, kPlateFrom, to, control, donutMoveDuration, 0.0f)
        .Cur.Add([this](Engine::Vec2 p) { SetPos(donutPlate, p); });
    if (QDScrollSelectContainer* chooser = selectionContainer.Get()) {
        chooser->Announce();
        chooser->OnSelectItem.Remove(_onSelectItem);  // once, however often the page shows
        _onSelectItem = chooser->OnSelectItem.Add(
            *this, [this](const DecorItemModel& model) { SelectItem(model); });
    }
    if (QDInstructions* banner = instructions.Get())
        banner->Show(std::string(Constants::InsSelectGlazeId));
}

void QDPageDecor::PlateLanded() {
    const Yamble::Food::YFGameController* gc = GameController.Get();
    if (const Engine::SceneObject* at = donutArea.Get(); at && gc)
        Yamble::Food::PlayParticle(gc->ParticlePool.Get(), donutParticleId, at->rect.Position());
    PlaySfx(Sfx.Get(), std::string(Constants::SfxTap));
    // A category opened while the plate was still sliding has already ended the hint, and the hand
    // must not come up after that.
    if (!_hintDone) PointAtGlaze();
}

// The first category opened or bite mode ends the hint for good.
void QDPageDecor::EndHint() {
    if (_hintDone) return;
    _hintDone = true;
    if (QDFingerTutor* hand = fingerTutor.Get()) hand->Hide();
}

// The glaze button, or the first button when none opens the glaze.
void QDPageDecor::PointAtGlaze() {
    QDFingerTutor* hand = fingerTutor.Get();
    const Engine::SceneObject* group = btnDecorGroup.Get();
    if (!hand || !group) return;
    const auto buttons = group->GetComponentsInChildren<QDBtnDecor>(true);
    // The fallback to front() below relies on this return for an empty list.
    if (buttons.empty()) return;
    const auto glaze = std::find_if(buttons.begin(), buttons.end(), [](const QDBtnDecor* b) {
        return StringExt::CompareStandard(b->id, Constants::GlazeId);
    });
    const QDBtnDecor* target = glaze != buttons.end() ? *glaze : buttons.front();
    hand->Point(target->Rect().Position());
}

void QDPageDecor::OnClickBtnDecor(const std::string& id) {
    PlaySfx(Sfx.Get(), std::string(Constants::SfxTap));
    EndHint();
    if (QDScrollSelectContainer* chooser = selectionContainer.Get()) chooser->Show(id);
}

// Applies the pick first, then decides on the feedback. The first glaze switches the banner to the
// decorating text without the voice. The next pick, a second glaze included, plays the voice once.
// If sprinkles come first, the voice plays and the banner keeps asking for a glaze.
void QDPageDecor::SelectItem(const DecorItemModel& model) {
    PlaySfx(Sfx.Get(), std::string(Constants::SfxBonus));
    const std::string category = CategoryOf(model.decorId);
    ApplyItem(category, model);
    QDInstructions* banner = instructions.Get();
    // The stage is read from the banner and not from a flag. OnShow puts the glaze text back, so a
    // page shown again goes through the glaze step again.
    const bool decorating =
        banner && banner->CurModel &&
        StringExt::CompareStandard(banner->CurModel->id, Constants::InsDecorateId);
    if (!decorating && category == Constants::GlazeId) {
        if (banner) banner->Show(std::string(Constants::InsDecorateId));
    } else if (!_hasDecorOnce) {
        _hasDecorOnce = true;
        PlaySfx(Sfx.Get(), std::string(Constants::VOYummy));
    }
}

// The category, cut from decorId, chooses the route, while the donut is given the model's id or
// sprite. Order matters: exact handlers come first, then the "uni" prefix, then free decorations.
// So "uni_eyes" goes to the slot of that name, while "cherry", having neither handler nor prefix,
// is added as a loose sprite.
void QDPageDecor::ApplyItem(const std::string& category, const DecorItemModel& model) {
    if (const auto handler = _decorHandlers.find(category); handler != _decorHandlers.end()) {
        handler->second(model);
        return;
    }
    QDFinalDonut* d = donut.Get();
    if (!d) return;
    if (category.starts_with("uni"))
        d->SetUniqueDecor(category, model.id);  // no slot of that id: nothing to show
    else
        d->AddDecor(model.sprite);
}

// The tween runs from 0 to 1 in both directions; shouldEat decides which end is which.
void QDPageDecor::SwapBtnEat(bool shouldEat) {
    _twBtnEat.Start(nullptr, Yamble::Tween::Timing(kSwap), 0.0f, 1.0f, true)
        .OnLerp.Add([this, shouldEat](float t) { PlaceControls(shouldEat, t); });
}

void QDPageDecor::PlaceControls(bool shouldEat, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const Engine::Vec2 e = _initBtnEatPos;
    const Engine::Vec2 b = _initBtnBackPos;
    const Engine::Vec2 g = _initDecorGroupPos;
    if (shouldEat) {
        SetPos(btnTapToEat, e + (b - e) * t);
        SetPos(btnBack, b + (e - b) * t);
        SetPos(decorGroup, g + kAway * t);
    } else {
        SetPos(btnTapToEat, b + (e - b) * t);
        SetPos(btnBack, e + (b - e) * t);
        SetPos(decorGroup, g + kAway - kAway * t);
    }
}

// A swap starts from an end position, not from where the controls are, so one begun halfway
// through another would make them jump. Hence the check here and in BackToDecor.
void QDPageDecor::TapToEat() {
    if (IsEatBtnTransitioning()) return;
    if (QDFinalDonut* d = donut.Get()) d->CanBite.Next(true);
}

void QDPageDecor::BackToDecor() {
    if (IsEatBtnTransitioning()) return;
    QDFinalDonut* d = donut.Get();
    if (!d) return;
    d->CanBite.Next(false);
    d->ClearBites();
}

void QDPageDecor::ChangeBg() {
    PlaySfx(Sfx.Get(), std::string(Constants::SfxTap));
    if (QDBackground* bg = bgHandler.Get()) bg->SetNext();
}

// Once: a second tap would start a second scene load.
void QDPageDecor::LeaveGame() {
    if (_hasLeft) return;
    _hasLeft = true;
    // A controller of another type makes the cast give null, and the tap then has no effect.
    if (auto* gc = dynamic_cast<QDGameController*>(GameController.Get())) gc->ToPrevScene();
}

void QDPageDecor::CheckScene(const QDPageDecor& page, Engine::SceneCheck& check) {
    if (!page.donut) check.Problem("no donut: there would be nothing to decorate");
    const QDScrollSelectContainer* chooser = page.selectionContainer.Get();
    // Both checks below read the chooser's models, so they cannot run without it. A missing donut
    // only drops the face check.
    if (!chooser) {
        check.Problem("no chooser: the category buttons would open nothing");
        return;
    }
    if (const Engine::SceneObject* group = page.btnDecorGroup.Get())
        check.Within(".btnDecorGroup", [&] { CheckButtons(*group, *chooser, check); });
    if (const QDFinalDonut* d = page.donut.Get())
        check.Within(".selectionContainer", [&] { CheckFaceSlots(*chooser, *d, check); });
}

// Matches ids with CompareStandard. With no models at all, none_of is true for each button, so
// each one is reported.
void QDPageDecor::CheckButtons(const Engine::SceneObject& group,
                               const QDScrollSelectContainer& chooser, Engine::SceneCheck& check) {
    const auto& models = chooser.selectionModels;
    for (const QDBtnDecor* btn : group.GetComponentsInChildren<QDBtnDecor>(true))
        if (std::none_of(models.begin(), models.end(), [&](const ScrollSelectionModel& m) {
                return StringExt::CompareStandard(m.id, btn->id);
            }))
            check.Problem(btn->Object().Path() + " asks for the category \"" + btn->id +
                          "\", which no selection model has: its chooser would be empty");
}

// The "uni" prefix test must stay the same as in ApplyItem, or the check would look at other items
// than those sent to a slot. A resource "decor/uni_eyes" needs a slot whose id is exactly
// "uni_eyes". Problems are reported per resource, so two resources of one category give two
// messages.
void QDPageDecor::CheckFaceSlots(const QDScrollSelectContainer& chooser, const QDFinalDonut& d,
                                 Engine::SceneCheck& check) {
    const auto slots = d.Object().GetComponentsInChildren<QDDonutDecorUnique>(true);
    for (const ScrollSelectionModel& model : chooser.selectionModels)
        for (const ScrollSelectionResourceModel& res : model.resources) {
            const std::string category = CategoryOf(res.id);
            if (category.starts_with("uni") &&
                std::none_of(slots.begin(), slots.end(),
                             [&](const QDDonutDecorUnique* s) { return s->id == category; }))
                check.Problem("the face category \"" + category +
                              "\" has no slot of that id on the donut: its picks would show "
                              "nothing");
        }
}

}  // namespace Quendle::Food
