#pragma once
// The provider of the house ad network: starts the network (the under-age tag first), and
// once the network reports that it is ready, on the frame loop, hands its slots to the ad
// system. It owns the network; the network's cards go to the card view.
#include <memory>
#include <string>

#include "engine/platform/ads/HouseAdDisplay.h"
#include "engine/platform/ads/HouseAdTypes.h"
#include "engine/scene/Ref.h"
#include "yamble/ads/YAdsProviderBase.h"

namespace Engine {
class FrameActions;
}
namespace Engine::Ads {
class HouseAdNetwork;
}

namespace Yamble::Ads {

class YAdCardView;

class YAdMobManager : public YAdsProviderBase, public Engine::Ads::HouseAdDisplay {
  public:
    YAdMobManager();
    ~YAdMobManager() override;

    std::string testModeSetting;  // a settings switch; when named it gives isTestMode
    std::string networkSetting;   // a settings object: how the house network behaves
    Engine::Ref<YAdCardView> cardView;

    std::string Id() const override { return "admob"; }
    // The base start, then the network unless the ad system or this provider is switched off.
    void InitAdsProvider(YAdSystem& adSystem) override;
    void InitAdmob();
    // On the network's thread: InitAds goes to the frame loop.
    void HandleInitCompleteAction(Engine::Ads::InitializationStatus status);

    // Null until the network has been started.
    Engine::Ads::HouseAdNetwork* Network() const { return _network.get(); }
    // A card with no view to show it is closed at once, so no slot waits for it.
    void OpenCard(Engine::Ads::HouseAdCard card) override;

    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        YAdsProviderBase::Describe(f);
        f.Field("testModeSetting", &YAdMobManager::testModeSetting);
        f.Field("networkSetting", &YAdMobManager::networkSetting);
        f.Field("cardView", &YAdMobManager::cardView);
    }

  private:
    Engine::Ads::HouseAdSettings NetworkSettings() const;

    Engine::FrameActions* _frameActions = nullptr;
    std::unique_ptr<Engine::Ads::HouseAdNetwork> _network;
};

}  // namespace Yamble::Ads
