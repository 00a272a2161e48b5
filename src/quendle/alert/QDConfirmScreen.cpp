#include "quendle/alert/QDConfirmScreen.h"

#include "engine/scene/SceneObject.h"

namespace Quendle {

using Ev = const Engine::PointerEventData&;

void QDConfirmScreen::InitGameElement(Yamble::Food::YFGameController&) {
    if (Food::QDBtnBase* yes = btnYes.Get()) yes->OnEndInside.Add(*this, [this](Ev) { Yes(); });
    if (Food::QDBtnBase* no = btnNo.Get()) no->OnEndInside.Add(*this, [this](Ev) { No(); });
}

void QDConfirmScreen::UpdateGameElement(float dt) {
    twShow.Update(dt);
}

void QDConfirmScreen::Yes() {
    Answer(OnYes);
}

void QDConfirmScreen::No() {
    Answer(OnNo);
}

// One answer per showing: a second tap while fading out would answer again. Once hidden the
// group is opaque again, so activating the screen shows it.
void QDConfirmScreen::Answer(Engine::Event<>& answer) {
    if (IsHiding()) return;
    twShow
        .Start(
            [this] {
                Object().SetActive(false);
                SetAlpha(1);
            },
            Yamble::Tween::Timing(showDuration), 1.0f, 0.0f, true)
        .OnLerp.Add([this](float alpha) { SetAlpha(alpha); });
    answer.Invoke();
}

void QDConfirmScreen::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

}  // namespace Quendle
