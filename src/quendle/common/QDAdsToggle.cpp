/*
 * Drives the parents' switch for turning ads off, where "on" means ads are off. A tap goes from
 * Ask through the parental gate to Flip, which changes the ads system, and Refresh then redraws
 * from that system's state.
 */
#include "quendle/common/QDAdsToggle.h"

#include "engine/app/Runtime.h"
#include "engine/ui/Image.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/food/QDSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle {

void QDAdsToggle::InitToggle(Yamble::Core::NoxEngine* engine) {
    _engine.Reset(engine);
    _ads.Reset(engine ? engine->GetSystem<Ads::QDAdsSystem>(false) : nullptr);
    // Without an ads system there is no tap handler and the view stays as laid out.
    if (!_ads) return;
    _tap = std::make_unique<Yamble::UI::CTapHandler>(Object(), [this](Engine::Vec2) { Ask(); });
    Refresh();
}

bool QDAdsToggle::IsOn() const {
    const Ads::QDAdsSystem* ads = _ads.Get();
    return ads && ads->AdsOff();
}

void QDAdsToggle::Refresh() {
    if (auto* image = GetComponent<Engine::Image>()) image->sprite = IsOn() ? spriteOn : spriteOff;
    Ads::QDAdsSystem* ads = _ads.Get();
    // Switched off and on again in one run, IsOn() is false but the system is still disabled, so
    // noteLater shows.
    if (auto* text = note.Get(); text && ads)
        text->text = IsOn() ? noteOn : ads->IsDisabled().Value ? noteLater : noteOff;
}

void QDAdsToggle::Ask() {
    if (auto* engine = _engine.Get())
        if (auto* system = engine->GetSystem<Food::QDSystem>(false))
            if (auto* sfx = system->SfxManager.Get()) sfx->PlaySound(sfxTap);
    QDParentalGate* gate = QDParentalGate::Find();
    if (!gate) {
        Engine::CurrentRun().log.Error("no parental gate on the engine: the ads switch stays");
        return;
    }
    // Flip runs only from the gate's callback, so asking alone changes nothing.
    gate->Ask(*this, [this] { Flip(); });
}

void QDAdsToggle::Flip() {
    if (Ads::QDAdsSystem* ads = _ads.Get()) ads->SetAdsOff(!ads->AdsOff());
    Refresh();
}

}  // namespace Quendle
