#pragma once
// A banner slot: requested once, delayLoad seconds after it starts; a loaded banner is
// hidden until the ad system shows it. A banner that fails to load is logged and never
// requested again.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/HouseAds.h"
#include "yamble/ads/admob/YAdMobSlot.h"
#include "yamble/ads/admob/YAdmobUnitModel.h"

namespace Yamble::Ads {

class YAdMobBanner : public YAdMobSlot {
  public:
    enum class BannerSize { Banner = 0 };  // the network's standard strip

    struct Model : YAdmobUnitModel {
        Engine::Ads::AdPosition position = Engine::Ads::AdPosition::Bottom;  // 0 top, 1 bottom
        BannerSize size = BannerSize::Banner;

        template <class F>
        static void Describe(F& f) {
            YAdmobUnitModel::Describe(f);
            f.Field("position", &Model::position);
            f.Field("size", &Model::size);
        }
    };

    Model data;

    AdType Type() const override { return AdType::Banner; }
    // Shows the loaded banner; onDone is not used.
    bool ShowAd(std::function<void()> onDone) override;
    void InitAd(IAdsProvider& provider) override;
    void OnDisabled() override { HideAd(); }
    void RequestAd() override;
    void LoadAd();
    void HideAd();
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        YAdMobSlot::Describe(f);
        f.Field("data", &YAdMobBanner::data);
    }

  private:
    void HandleFailed(const Engine::Ads::AdError& error);

    std::shared_ptr<Engine::Ads::HouseBannerView> _banner;
};

}  // namespace Yamble::Ads
