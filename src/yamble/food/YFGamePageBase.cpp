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
    Show(false, [this] { Object().SetActive(false); });
}

void YFGamePageBase::UpdateGameElement(float dt) {
    if (_twShow) _twShow->UpdateAutoLerp(dt);
}

void YFGamePageBase::Show(bool show, std::function<void()> onDone) {
    const float from = show ? 0.0f : 1.0f;
    _showTo = show ? 1.0f : 0.0f;
    _onShowDone = std::move(onDone);
    SetAlpha(from);
    _twShow = std::make_unique<Tween::InterpolationFloat>(Tween::Timing(showDuration), from,
                                                          _showTo, true);
    _twShow->OnLerp.Add([this](float a) { SetAlpha(a); });
    _twShow->OnDone.Add([this] { HandleShowDone(); });
}

void YFGamePageBase::HandleShowDone() {
    // The end value first: the fade is dropped before it would publish it.
    SetAlpha(_showTo);
    _twShow.reset();
    const std::function<void()> done = std::move(_onShowDone);
    _onShowDone = {};
    if (done) done();
}

void YFGamePageBase::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace Yamble::Food
