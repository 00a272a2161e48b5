/*
 * Fades a page by driving its canvas group's alpha and switches its object on and off around the
 * fade. InitGameElement must run first, since it finds the group and hides the page.
 */
#include "yamble/food/YFGamePageBase.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/food/YFGameController.h"

namespace Yamble::Food {

void YFGamePageBase::InitGameElement(YFGameController& gc) {
    GameController.Reset(&gc);
    Sfx = gc.Sfx;
    _canvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
    if (!_canvasGroup)
        Engine::CurrentRun().log.Error("page " + Object().Path() + ": no CanvasGroup to fade");
    Object().SetActive(false);
}

void YFGamePageBase::OnShow() {
    Object().SetActive(true);
    Show(true, {});
}

void YFGamePageBase::OnHide() {
    // The object stays active until the fade ends. If OnShow replaces the fade, this callback is
    // dropped and the page stays on.
    Show(false, [this] { Object().SetActive(false); });
}

void YFGamePageBase::UpdateGameElement(float dt) {
    _show.Update(dt);
}

void YFGamePageBase::Show(bool show, std::function<void()> onDone) {
    const float from = show ? 0.0f : 1.0f;
    const float to = show ? 1.0f : 0.0f;
    // Applied at once, so the page does not keep its old alpha until the first update.
    SetAlpha(from);
    _show.Start(std::move(onDone), Tween::Timing(showDuration), from, to, true)
        .OnLerp.Add([this](float a) { SetAlpha(a); });
}

void YFGamePageBase::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace Yamble::Food
