/*
 * Runs a modal dialog from one reused view. Show fills in the texts and buttons and starts the
 * pulse; a tap goes through OnTapOf to Close, which runs the chosen callback and then starts the
 * fade. Both tweens advance in UpdateSystem, and while either runs, Show and Close return at once.
 * InitSystem must come first, as it records the button places and creates the tap handlers.
 */
#include "quendle/alert/QDAlertSystem.h"

#include <string>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "quendle/common/AnimUtils.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle {

using Yamble::Tween::Easing;
using Yamble::Tween::Timing;

namespace {

void SetLabel(Engine::Text* txt, const std::optional<std::string>& label, const char* fallback) {
    if (txt) txt->text = label ? *label : fallback;
}

}  // namespace

void QDAlertSystem::InitSystem() {
    Object().SetActive(false);
    SetAlpha(0);
    // Taken before SetButtons first moves anything, since a lone button is later placed elsewhere.
    if (imgYes) _yesPos = imgYes->Rect().anchoredPosition;
    if (imgNo) _noPos = imgNo->Rect().anchoredPosition;
    Listen(imgYes ? &imgYes->Object() : nullptr, true);
    Listen(imgNo ? &imgNo->Object() : nullptr, false);
    for (const auto& trigger : closeTriggers) Listen(trigger.Get(), false);
}

void QDAlertSystem::Listen(Engine::SceneObject* object, bool yes) {
    if (!object) return;
    // The callback is looked up at tap time, so one handler serves each later dialog.
    _taps.push_back(std::make_unique<Yamble::UI::CTapHandler>(
        *object, [this, yes](Engine::Vec2) { Close(OnTapOf(yes)); }));
}

void QDAlertSystem::StartSystem(Yamble::Core::NoxEngine& gameEngine) {
    YAlertSystem::StartSystem(gameEngine);
    auto* audio = gameEngine.GetSystem<Yamble::Audio::YAudioSystem>();
    _sfx.Reset(audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr);
}

void QDAlertSystem::UpdateSystem(float dt) {
    _showLerp.Update(dt);
    _hideLerp.Update(dt);
}

void QDAlertSystem::Show(ShowOptions options) {
    if (IsTransitioning()) return;
    YAlertSystem::Show(std::move(options));
    if (!curShowOptions) return;  // the options are public: a listener may have dropped them
    if (txtTitle) txtTitle->text = curShowOptions->Title;
    if (txtContent) txtContent->text = curShowOptions->Content;
    SetButtons();
    Object().SetActive(true);
    // The previous fade, or InitSystem, left the alpha at 0.
    SetAlpha(1);
    AnimUtils::Pulse(_showLerp, 1).OnLerp.Add([this](Engine::Vec2 s) {
        if (Engine::SceneObject* rt = box.Get()) {
            rt->rect.localScale.x = s.x;
            rt->rect.localScale.y = s.y;
        }
    });
    if (_sfx) _sfx->PlaySound(_sfxTap);
}

// A lone button sits in the middle of the row.
void QDAlertSystem::SetButtons() {
    const auto& yes = curShowOptions->YesOption;
    const auto& no = curShowOptions->NoOption;
    // With yes at x = -100 and no at x = 100 the middle is 0. Both positions are set on each Show,
    // which undoes an earlier lone placement.
    const Engine::Vec2 middle = (_yesPos + _noPos) * 0.5f;
    if (imgYes) {
        imgYes->Object().SetActive(yes.has_value());
        imgYes->Rect().anchoredPosition = no ? _yesPos : middle;
    }
    if (imgNo) {
        imgNo->Object().SetActive(no.has_value());
        imgNo->Rect().anchoredPosition = yes ? _noPos : middle;
    }
    if (yes) SetLabel(txtYes.Get(), yes->Txt, "Yes");
    if (no) SetLabel(txtNo.Get(), no->Txt, "No");
}

std::function<void()> QDAlertSystem::OnTapOf(bool yes) const {
    if (!curShowOptions) return nullptr;
    const auto& option = yes ? curShowOptions->YesOption : curShowOptions->NoOption;
    // Returned by value, so the callback stays alive in Close even if it replaces curShowOptions
    // by showing another dialog. An absent option gives an empty function, and the dialog just
    // closes.
    return option ? option->OnTap : nullptr;
}

void QDAlertSystem::Close(const std::function<void()>& callback) {
    if (IsTransitioning()) return;
    // Runs before the fade starts; otherwise a Show made inside the callback would be ignored as a
    // transition.
    if (callback) callback();
    if (_showLerp.IsRunning()) return;  // the callback showed the next dialog: it stays up
    // Linear from 1 to 0, so halfway, at 0.15 s, the alpha is 0.5. The object is deactivated only
    // at the end.
    _hideLerp
        .Start([this] { Object().SetActive(false); }, Timing(kHideDuration, Easing::Linear), 1.0f,
               0.0f, true)
        .OnLerp.Add([this](float a) { SetAlpha(a); });
    curShowOptions.reset();
    Hide();
}

void QDAlertSystem::Hide() {
    YAlertSystem::Hide();
    if (_sfx) _sfx->PlaySound(_sfxTap);
}

void QDAlertSystem::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace Quendle
