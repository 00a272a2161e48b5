/*
 * Registers the ad system, the AdMob manager, its three slot kinds and the card view under their
 * names.
 */
#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/ads/YAdSystem.h"
#include "yamble/ads/admob/YAdCardView.h"
#include "yamble/ads/admob/YAdMobBanner.h"
#include "yamble/ads/admob/YAdMobInterstitial.h"
#include "yamble/ads/admob/YAdMobManager.h"
#include "yamble/ads/admob/YAdMobReward.h"

namespace Yamble {

void RegisterAdsComponents() {
    // YAdsProviderBase is not in this list: it is abstract because Id is pure virtual, so only
    // concrete providers can be created.
    Engine::ComponentTypes::Register<Ads::YAdSystem>("YAdSystem");
    Engine::ComponentTypes::Register<Ads::YAdMobManager>("YAdMobManager");
    Engine::ComponentTypes::Register<Ads::YAdMobBanner>("YAdMobBanner");
    Engine::ComponentTypes::Register<Ads::YAdMobInterstitial>("YAdMobInterstitial");
    Engine::ComponentTypes::Register<Ads::YAdMobReward>("YAdMobReward");
    Engine::ComponentTypes::Register<Ads::YAdCardView>("YAdCardView");
}

}  // namespace Yamble
