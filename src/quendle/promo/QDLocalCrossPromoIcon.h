#pragma once
// One icon of the built-in cross-promotion. It waits (its index among its siblings + 1
// seconds, so a row of icons takes turns), rocks between -4 and +4 degrees, and waits again,
// for as long as it is shown; a click opens the app's store page through the parental gate.
// It runs itself: the system that shows it only switches its group on and off.
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "quendle/promo/OneShotTimer.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/YAnimPingPong.h"
#include "yamble/utils/PlatformBasedString.h"

namespace Quendle::Promo {

class QDLocalCrossPromoIcon : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    static constexpr float kShakeDuration = 0.2f;  // seconds of one swing
    static constexpr int kShakeCount = 2;          // one swing there and one back
    static constexpr float kShakeDegrees = 4;      // either way of upright

    // The store pages of the promoted app. A settings key in urlSetting gives all three from
    // the build's settings file instead (content/settings.json), where store pages live.
    std::string urlIos;
    std::string urlGoogle;
    std::string urlAmazon;
    std::string urlSetting;

    void Awake() override;
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;
    void OnPointerClick(Engine::PointerEventData& e) override;

    // The page a click opens, for the platform of the run.
    std::string Url() const { return _url.Get(); }
    bool IsShaking() const { return _twShake.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("urlIos", &QDLocalCrossPromoIcon::urlIos);
        f.Field("urlGoogle", &QDLocalCrossPromoIcon::urlGoogle);
        f.Field("urlAmazon", &QDLocalCrossPromoIcon::urlAmazon);
        f.Field("urlSetting", &QDLocalCrossPromoIcon::urlSetting,
                &Yamble::Core::PlatformBasedString::CheckSetting);
    }

  private:
    void StartDelay();
    void Shake();

    Yamble::Core::PlatformBasedString _url;
    Engine::RectTransform* _rt = nullptr;
    Yamble::Tween::COneShot<Yamble::Tween::YAnimPingPong> _twShake;
    Yamble::Tween::COneShot<OneShotTimer> _delay;
};

}  // namespace Quendle::Promo
