/*
 * Brings up the house ad network and links it to the frame loop and the card view. InitAdsProvider
 * leads to InitAdmob, which builds the network from the build settings and starts it; the answer
 * arrives on the network's thread and is posted to the frame loop, where InitAds runs. Cards come
 * back through OpenCard, and OnDestroy stops the network.
 */
#include "yamble/ads/admob/YAdMobManager.h"

#include "engine/app/Runtime.h"
#include "engine/platform/ads/HouseAdNetwork.h"
#include "yamble/ads/YAdSystem.h"
#include "yamble/ads/admob/YAdCardView.h"
#include "yamble/utils/AppSettings.h"

namespace Yamble::Ads {

// Both are defaulted here, where HouseAdNetwork is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
YAdMobManager::YAdMobManager() = default;
YAdMobManager::~YAdMobManager() = default;

void YAdMobManager::InitAdsProvider(YAdSystem& adSystem) {
    YAdsProviderBase::InitAdsProvider(adSystem);
    if (!testModeSetting.empty()) isTestMode = Core::AppSettings::Flag(testModeSetting, isTestMode);
    if (!adSystem.IsDisabled().Value && !isDisabled) InitAdmob();
}

void YAdMobManager::InitAdmob() {
    // A second call keeps the running network.
    if (_network) return;
    _frameActions = &Engine::CurrentRun().frameActions;
    _network = std::make_unique<Engine::Ads::HouseAdNetwork>(NetworkSettings(), *this);
    _network->SetRequestConfiguration({.tagForUnderAgeOfConsent = true});
    _network->SetiOSAppPauseOnBackground(true);
    if (auto* view = cardView.Get()) view->Attach(*this);
    _network->Initialize(
        [this](Engine::Ads::InitializationStatus status) { HandleInitCompleteAction(status); });
}

void YAdMobManager::HandleInitCompleteAction(Engine::Ads::InitializationStatus) {
    // Set before Initialize, and the network is stopped before this provider goes.
    _frameActions->Post([this, token = Token()] {
        // An action posted before OnDestroy may still run after the provider has gone; the token
        // tells.
        if (!token.expired()) InitAds();
    });
}

void YAdMobManager::OpenCard(Engine::Ads::HouseAdCard card) {
    // The card is moved only on this path, so its closed callback is still intact below.
    if (auto* view = cardView.Get()) return view->Open(std::move(card));
    Engine::CurrentRun().log.Error("ads: " + Object().Path() + " has no card view; the ad closes");
    if (card.closed) card.closed();
}

void YAdMobManager::OnDestroy() {
    _network.reset();  // stops its thread: nothing is posted from here on
}

// Every member is optional; a malformed one is reported and keeps its default.
Engine::Ads::HouseAdSettings YAdMobManager::NetworkSettings() const {
    Engine::Ads::HouseAdSettings s;
    if (networkSetting.empty()) return s;
    Engine::BuildSettings& settings = Engine::CurrentRun().buildSettings;
    const nlohmann::json* object = settings.Find(networkSetting);
    if (!object) return s;
    if (!object->is_object()) {
        settings.Report(networkSetting, "not an object");
        return s;
    }
    // The range is checked on the double, before narrowing to float. A missing member is passed
    // over in silence; 0 and 600 are taken, while -1, 601 or a text is reported and leaves the
    // default.
    auto number = [&](const char* name, float& out) {
        auto it = object->find(name);
        if (it == object->end()) return;
        if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 600)
            out = it->get<float>();
        else
            settings.Report(networkSetting + "." + name, "not a number of seconds from 0 to 600");
    };
    number("startSeconds", s.startSeconds);
    number("loadSeconds", s.loadSeconds);
    number("closeAfter", s.closeAfter);
    number("watchSeconds", s.watchSeconds);
    // get throws on a mismatched type, hence the check before it.
    if (auto it = object->find("failWith"); it != object->end()) {
        if (it->is_string())
            s.failWith = it->get<std::string>();
        else
            settings.Report(networkSetting + ".failWith", "not a text");
    }
    if (auto it = object->find("noFill"); it != object->end()) {
        if (it->is_boolean())
            s.noFill = it->get<bool>();
        else
            settings.Report(networkSetting + ".noFill", "not true or false");
    }
    return s;
}

}  // namespace Yamble::Ads
