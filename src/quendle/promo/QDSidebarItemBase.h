#pragma once
// One icon of the promotion sidebar: a promoted app's "icon" picture that pulses every one to
// three seconds while shown; a click opens the app's store page through the parental gate.
// A picture that failed to download leaves the image empty.
#include <optional>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "quendle/promo/OneShotTimer.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/promo/PromoModels.h"
#include "yamble/tween/interpolation/COneShot.h"

namespace Quendle::Promo {

class QDPromoSidebar;

class QDSidebarItemBase : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    static constexpr float kMinPulseDelay = 1;  // seconds, both ends drawn
    static constexpr float kMaxPulseDelay = 3;

    Engine::Ref<Engine::Image> img;

    // Keeps the link, shows its picture and hides the icon until the sidebar shows.
    void InitItem(QDPromoSidebar& controller, Yamble::Promo::PromoLinkModel model);
    void UpdateItem(float dt);
    // The duration is the sidebar's; icons appear and go at once.
    void Show(float duration);
    void Hide(float duration);
    void Pulse();
    void StartTimerPulse();

    void OnPointerClick(Engine::PointerEventData& e) override;

    const Yamble::Promo::PromoLinkModel* Model() const { return _model ? &*_model : nullptr; }
    void SetModel(Yamble::Promo::PromoLinkModel model);
    bool IsPulsing() const { return _pulser.IsRunning(); }
    bool IsWaiting() const { return _timer.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("img", &QDSidebarItemBase::img);
    }

  private:
    std::optional<Yamble::Promo::PromoLinkModel> _model;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _pulser;
    Yamble::Tween::COneShot<OneShotTimer> _timer;
};

}  // namespace Quendle::Promo
