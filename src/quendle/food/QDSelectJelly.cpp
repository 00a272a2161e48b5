/*
 * Turns a tap on one of several buttons into an OnSelectJelly event carrying that button's id, and
 * fades the panel through its canvas group. InitSelectJelly has to run first, as it finds the
 * group and hooks up the buttons. Show sets _isHiding, which SelectJelly reads to drop taps, and
 * UpdateSelectJelly moves the fade on.
 */
#include "quendle/food/QDSelectJelly.h"

#include "engine/core/Label.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneObject.h"

namespace Quendle::Food {

namespace {
constexpr float kFadeDuration = 0.5f;
}

void QDSelectJelly::InitSelectJelly() {
    _cg.Reset(GetComponent<Engine::CanvasGroup>());
    // Each handler keeps its own copy of the id, so it does not depend on the list entry later.
    for (const JellyButton& button : jellyButtons)
        if (QDBtnBase* btn = button.btn.Get())
            btn->OnEndInside.Add(*this, [this, id = button.id](const Engine::PointerEventData&) {
                SelectJelly(id);
            });
}

void QDSelectJelly::UpdateSelectJelly(float dt) {
    _twFloat.Update(dt);
}

void QDSelectJelly::Show(bool flag) {
    if (flag) Object().SetActive(true);
    // Set before the fade starts, so taps are dropped from the first moment of hiding and accepted
    // from the start of the fade-in.
    _isHiding = !flag;
    _twFloat
        .Start([this, flag] { Object().SetActive(flag); }, Yamble::Tween::Timing(kFadeDuration),
               flag ? 0.0f : 1.0f, flag ? 1.0f : 0.0f, true)
        .OnLerp.Add([this](float alpha) {
            if (Engine::CanvasGroup* cg = _cg.Get()) cg->alpha = alpha;
        });
}

// The first choice is the one: a second tap while the panel fades out would fly the jar and
// the injector in again from the start.
void QDSelectJelly::SelectJelly(const std::string& id) {
    if (_isHiding) return;
    OnSelectJelly.Invoke(id);
}

void QDSelectJelly::CheckScene(const QDSelectJelly& panel, Engine::SceneCheck& check) {
    if (panel.jellyButtons.empty())
        check.Within(".jellyButtons",
                     [&] { check.Problem("no jelly to choose: the page could never end"); });
    for (std::size_t i = 0; i < panel.jellyButtons.size(); ++i)
        if (!panel.jellyButtons[i].btn)
            check.Within(Engine::Label(".jellyButtons[", i, "].btn"),
                         [&] { check.Problem("not set"); });
}

}  // namespace Quendle::Food
