/*
 * Builds a decorated donut from picture layers, pooled copies of templates and named slots, and
 * records what was added as keys that can be undone. InitGameElement has to come first, since it
 * finds the slots and fills the undo handlers that later calls look up. Layers and decorations end
 * in PushUndo; HideLastDecor takes the newest key and runs its handler or hides the slot of that
 * id. Bites stay off that stack. CanBite switches between the two modes: it lets taps bite, and
 * its opposite is passed to the decorations through Activate.
 */
#include "quendle/food/QDFinalDonut.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/Constants.h"
#include "quendle/food/Extensions.h"
#include "yamble/extensions/MathExtensions.h"
#include "yamble/extensions/SceneObjectExt.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/food/FoodFx.h"

namespace Quendle::Food {

namespace {

// Null counts as hidden, so a reference that no longer resolves is passed over.
bool IsShown(const Engine::Component* c) {
    return c && c->Object().ActiveSelf();
}

// Moves the entry at `it` to the end of the list, so the list stays in the order of use.
template <class List>
auto* ToBack(List& list, typename List::iterator it) {
    // With entries A B C D and `it` at B, the result is A C D B: the others keep their order and B
    // becomes the newest. `it` must point at an entry, not at the end.
    std::rotate(it, it + 1, list.end());
    return list.back().Get();
}

// The first hidden entry; else, once the list is full, the oldest one shown; else the end.
template <class List>
typename List::iterator FindReusable(List& list, std::int32_t max) {
    auto it = std::find_if(list.begin(), list.end(),
                           [](const auto& r) { return r.Get() && !r->Object().ActiveSelf(); });
    // A hidden entry wins at any size. With max 12 and 11 marks, all shown, this returns the end,
    // which tells the caller to clone the twelfth.
    if (it != list.end() || std::int32_t(list.size()) < max) return it;
    // ToBack keeps the least recently used entry in front, so the first live one is the oldest. A
    // full list without a live entry gives the end, and the caller clones.
    return std::find_if(list.begin(), list.end(), [](const auto& r) { return r.Get(); });
}

}  // namespace

void QDFinalDonut::InitGameElement(Yamble::Food::YFGameController& gc) {
    _gc.Reset(&gc);
    _img.Reset(GetComponent<Engine::Image>());
    if (Engine::Image* img = _img.Get())
        img->sprite = Extensions::GetSpriteFromFolder(
            resourceFolder, Yamble::Core::StringExt::Standardize(gc.SelectedFood()), true);
    // The flag is inverted: entering bite mode passes false to the decorations, leaving it passes
    // true.
    CanBite.Subscribe(*this, [this](bool v) { ActivateDecors(!v); });
    for (QDDonutDecorUnique* slot : Object().GetComponentsInChildren<QDDonutDecorUnique>(true)) {
        slot->InitDecor();
        slot->SetArea(rectDecor.Get());
        _uniqueDecors[slot->id].Reset(slot);  // a later slot of the same id wins
    }
    FillUndoHandlers();
}

// A handler returns false when it found nothing to take away, and HideLastDecor then stays silent.
// Unique slots get no handler, so their ids must differ from the three keys used here: handlers
// are looked up first and would hide such a slot's entry.
void QDFinalDonut::FillUndoHandlers() {
    _undoHandlers[std::string(DecorId)] = [this] {
        // Walks from the back, where the latest used decoration stands, so the newest one still
        // shown goes first.
        for (auto it = _decors.rbegin(); it != _decors.rend(); ++it) {
            if (QDDonutDecor* decor = it->Get(); IsShown(decor)) {
                decor->Hide();
                return true;
            }
        }
        // A reused decoration leaves its older key on the stack. With maxDecors 40, 41 additions
        // push 41 keys; once 40 decorations are hidden, the last key finds none shown and ends
        // here.
        return false;
    };
    _undoHandlers[std::string(SprinkleId)] = [this] {
        if (Engine::Image* layer = imgSprinkle.Get()) layer->Object().SetActive(false);
        return true;
    };
    _undoHandlers[std::string(GlazeId)] = [this] {
        if (Engine::Image* layer = imgGlaze.Get()) layer->Object().SetActive(false);
        return true;
    };
}

void QDFinalDonut::UpdateGameElement(float dt) {
    _twPulse.Update(dt);
    for (const auto& decor : _decors)
        if (QDDonutDecor* d = decor.Get()) d->UpdateDecor(dt);
    for (const auto& [key, slot] : _uniqueDecors)
        if (QDDonutDecorUnique* s = slot.Get()) s->UpdateDecor(dt);
}

// Reaches only the decorations that exist now; AddDecor and SetUniqueDecor pass the same flag to
// those that come later.
void QDFinalDonut::ActivateDecors(bool flag) {
    for (const auto& decor : _decors)
        if (QDDonutDecor* d = decor.Get()) d->Activate(flag);
    for (const auto& [key, slot] : _uniqueDecors)
        if (QDDonutDecorUnique* s = slot.Get()) s->Activate(flag);
}

void QDFinalDonut::OnPointerClick(Engine::PointerEventData& ev) {
    if (!CanBite.Value) return;
    // The tap is projected on the plane of the object that also holds the marks in TakeBite, with
    // the same fallback to the donut itself.
    const Engine::SceneObject* plane = rectBite.Get() ? rectBite.Get() : &Object();
    const Yamble::Food::YFGameController* gc = _gc.Get();
    Bite(Yamble::Core::UIRectExt::ScreenToWorldPos(plane->rect, ev.position,
                                                   gc ? gc->renderCamera.Get() : nullptr));
}

// Gives a mark to place, reused or cloned, or null when none can be reused and the template is
// absent or cannot be cloned.
Engine::Image* QDFinalDonut::TakeBite() {
    if (auto it = FindReusable(_bites, maxBites); it != _bites.end()) return ToBack(_bites, it);
    const Engine::Image* tmpl = templateBite.Get();
    if (!tmpl) return nullptr;
    Engine::SceneObject* parent = rectBite.Get() ? rectBite.Get() : &Object();
    Engine::Image* mark =
        Yamble::Core::SceneObjectExt::Clone<Engine::Image>(tmpl->Object(), parent);
    if (mark) _bites.emplace_back(mark);
    return mark;
}

// The particle and the sound play even when TakeBite gives no mark, so a tap is still answered.
void QDFinalDonut::Bite(Engine::Vec2 worldPos) {
    if (Engine::Image* mark = TakeBite()) {
        mark->Object().SetActive(true);
        mark->Rect().SetPosition(worldPos);
    }
    Play(particleBiteId, worldPos);
    if (const Yamble::Food::YFGameController* gc = _gc.Get())
        Yamble::Food::PlaySfx(gc->Sfx.Get(), sfxBiteId);
}

void QDFinalDonut::ClearBites() {
    for (const auto& bite : _bites)
        if (Engine::Image* mark = bite.Get()) mark->Object().SetActive(false);
}

QDDonutDecor* QDFinalDonut::TakeDecor() {
    if (auto it = FindReusable(_decors, maxDecors); it != _decors.end()) return ToBack(_decors, it);
    const QDDonutDecor* tmpl = templateDecor.Get();
    if (!tmpl) return nullptr;
    Engine::SceneObject* parent = rectDecor.Get() ? rectDecor.Get() : &Object();
    auto* decor = Yamble::Core::SceneObjectExt::Clone<QDDonutDecor>(tmpl->Object(), parent);
    if (!decor) return nullptr;
    // Only a fresh clone is set up here; a reused decoration was set up when it was cloned.
    decor->InitDecor().SetArea(rectDecor.Get());
    _decors.emplace_back(decor);
    return decor;
}

void QDFinalDonut::AddDecor(const Engine::SpritePtr& sprite) {
    QDDonutDecor* decor = TakeDecor();
    // Leaves before PushUndo, so a decoration that never appeared gets no undo key.
    if (!decor) return;
    decor->Object().SetActive(true);
    decor->Activate(!CanBite.Value);
    decor->SetImage(sprite, RandomDecorPos());
    // The position is read after SetImage has received the new spot, not before, when a reused
    // decoration would still report its old place.
    Play(particleDecorId, decor->Rect().Position());
    PushUndo(DecorId);
}

// Shared by glaze and sprinkles: a new picture replaces the old one in the same layer. Without a
// layer the effects and the undo key still happen, and the handler for that key copes with the
// absent layer too. undoKey has to be one that FillUndoHandlers knows.
void QDFinalDonut::SetLayer(Engine::Image* layer, const std::string& folder, const std::string& id,
                            std::string_view undoKey) {
    if (layer) {
        layer->sprite = Extensions::GetSpriteFromFolder(folder, id, true);
        layer->Object().SetActive(true);
    }
    Play(particlePoofId, Rect().Position());
    Pulse();
    PushUndo(undoKey);
}

void QDFinalDonut::SetGlaze(const std::string& glazeId) {
    SetLayer(imgGlaze.Get(), glazeFolder, glazeId, GlazeId);
}

void QDFinalDonut::SetSprinkle(const std::string& sprinkleId) {
    SetLayer(imgSprinkle.Get(), sprinkleFolder, sprinkleId, SprinkleId);
}

bool QDFinalDonut::SetUniqueDecor(const std::string& decorId, const std::string& spriteId) {
    const auto found = _uniqueDecors.find(decorId);
    // An unknown id and a slot that is gone both end as null, and nothing is shown or recorded.
    QDDonutDecorUnique* slot = found == _uniqueDecors.end() ? nullptr : found->second.Get();
    if (!slot) return false;
    slot->Show(spriteId);
    slot->Activate(!CanBite.Value);
    Play(particlePoofId, slot->Rect().Position());
    // A slot holds one picture, so its id is on the stack at most once and keeps its first place.
    // Showing "eyes", then a glaze, then other "eyes" leaves "eyes", "glaze", and the first undo
    // removes the glaze.
    if (std::find(_showingDecorIds.begin(), _showingDecorIds.end(), decorId) ==
        _showingDecorIds.end())
        PushUndo(decorId);
    return true;
}

void QDFinalDonut::HideLastDecor() {
    if (_showingDecorIds.empty()) return;
    // The key is moved out before pop_back destroys the entry, as both lookups below need it.
    const std::string key = std::move(_showingDecorIds.back());
    _showingDecorIds.pop_back();
    if (const auto handler = _undoHandlers.find(key); handler != _undoHandlers.end()) {
        // The key is already gone by now, so a handler that found nothing still uses up one undo
        // step.
        if (!handler->second()) return;
    } else if (const auto slot = _uniqueDecors.find(key); slot != _uniqueDecors.end()) {
        if (QDDonutDecorUnique* s = slot->second.Get()) s->Hide();
    }
    if (const Yamble::Food::YFGameController* gc = _gc.Get())
        Yamble::Food::PlaySfx(gc->Sfx.Get(), std::string(Constants::SfxTap));
}

void QDFinalDonut::Pulse() {
    Extensions::StartPulse(_twPulse, Rect());
}

// The point is relative to the centre (0, 0). A width of 200 gives radius 100, and a fraction of
// 0.25 gives r = 50: half the radius encloses a quarter of the area. Without an area the radius is
// 0 and the result is (0, 0).
Engine::Vec2 QDFinalDonut::RandomDecorPos() const {
    const Engine::SceneObject* area = rectDecor.Get();
    const float radius = area ? area->rect.GetRect().width / 2 : 0;
    Engine::Random& random = Yamble::Core::MathExtensions::GetRandom();
    // The square root spreads the points evenly over the circle, not bunched at its centre.
    const float r = std::sqrt(random.Fraction()) * radius;
    const float angle = random.Range(0, 2 * 3.14159265f);
    return {r * std::cos(angle), r * std::sin(angle)};
}

void QDFinalDonut::Play(const std::string& particleId, Engine::Vec2 worldPos) const {
    if (const Yamble::Food::YFGameController* gc = _gc.Get())
        Yamble::Food::PlayParticle(gc->ParticlePool.Get(), particleId, worldPos);
}

// The stack stores its own copy of the text, so the view need not outlive the call.
void QDFinalDonut::PushUndo(std::string_view key) {
    _showingDecorIds.emplace_back(key);
}

void QDFinalDonut::CheckScene(const QDFinalDonut& donut, Engine::SceneCheck& check) {
    if (!donut.templateDecor)
        check.Within(".templateDecor",
                     [&] { check.Problem("no template: a free decoration could never show"); });
    if (!donut.templateBite)
        check.Within(".templateBite",
                     [&] { check.Problem("no template: a bite could never show"); });
    // AddDecor also runs without rectDecor, but then puts decorations under the donut itself, with
    // (0, 0) as the spot for each.
    if (!donut.rectDecor)
        check.Within(".rectDecor",
                     [&] { check.Problem("no area: decorations would have nowhere to be"); });
}

}  // namespace Quendle::Food
