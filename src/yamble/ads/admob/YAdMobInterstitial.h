#pragma once
// An interstitial slot: loads delayLoad seconds after it starts and again delayLoad seconds
// after each showing is closed. A failed load is logged and not tried again: the slot stays
// empty for the run.
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/ads/HouseAds.h"
#include "yamble/ads/admob/YAdMobSlot.h"
#include "yamble/ads/admob/YAdmobUnitModel.h"

namespace Yamble::Ads {

class YAdMobInterstitial : public YAdMobSlot {
  public:
    YAdmobUnitModel data;

    AdType Type() const override { return AdType::Interstitial; }
    // False when nothing is loaded or the network cannot open it (then it loads anew).
    bool ShowAd(std::function<void()> onDone) override;
    void InitAd(IAdsProvider& provider) override;
    void OnDisabled() override {}
    void RequestAd() override;
    void RequestAdWithDelay();
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        YAdMobSlot::Describe(f);
        f.Field("data", &YAdMobInterstitial::data);
    }

  private:
    void HandleLoaded(std::shared_ptr<Engine::Ads::HouseInterstitialAd> ad,
                      std::optional<Engine::Ads::AdError> error);
    void HandleClosed();
    void DropAd();

    std::shared_ptr<Engine::Ads::HouseInterstitialAd> _interstitial;
    std::function<void()> _onDone;
};

}  // namespace Yamble::Ads
