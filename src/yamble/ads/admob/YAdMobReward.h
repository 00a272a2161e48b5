#pragma once
// A rewarded slot: loads like the interstitial; a showing calls onDone only when the player
// has earned the reward (watched to the end), never when the ad is closed before.
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/ads/HouseAds.h"
#include "yamble/ads/admob/YAdMobSlot.h"
#include "yamble/ads/admob/YAdmobUnitModel.h"

namespace Yamble::Ads {

class YAdMobReward : public YAdMobSlot {
  public:
    YAdmobUnitModel data;

    AdType Type() const override { return AdType::Rewarded; }
    // False when nothing is loaded or the network says it cannot be shown.
    bool ShowAd(std::function<void()> onDone) override;
    void InitAd(IAdsProvider& provider) override;
    void OnDisabled() override {}
    void RequestAd() override;
    void RequestAdWithDelay();
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        YAdMobSlot::Describe(f);
        f.Field("data", &YAdMobReward::data);
    }

  private:
    void HandleLoaded(std::shared_ptr<Engine::Ads::HouseRewardedAd> ad,
                      std::optional<Engine::Ads::AdError> error);
    void DropAd();

    std::shared_ptr<Engine::Ads::HouseRewardedAd> _rewardedAd;
};

}  // namespace Yamble::Ads
