#pragma once
// A yes-or-no overlay placed in a game scene, shown by activating its object. Either answer
// fades it out and raises its event once the fade has started; taps during the fade-out
// answer nothing more.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "quendle/food/QDBtnBase.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle {

class QDConfirmScreen : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Engine::Event<> OnYes;
    Engine::Event<> OnNo;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float showDuration = 0.5f;  // the fade-out
    // The two answers: a tap that ends inside one of them answers.
    Engine::Ref<Food::QDBtnBase> btnYes;
    Engine::Ref<Food::QDBtnBase> btnNo;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    void Yes();
    void No();
    bool IsHiding() const { return twShow.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("canvasGroup", &QDConfirmScreen::canvasGroup);
        f.Field("showDuration", &QDConfirmScreen::showDuration);
        f.Field("btnYes", &QDConfirmScreen::btnYes);
        f.Field("btnNo", &QDConfirmScreen::btnNo);
    }

  private:
    void Answer(Engine::Event<>& answer);
    void SetAlpha(float alpha);

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> twShow;
};

}  // namespace Quendle
