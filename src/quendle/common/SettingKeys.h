#pragma once
// The keys of the build's settings file (content/settings.json) that the app uses. Pages and
// ids are per platform: one text for all, or texts named ios, google and amazon.
#include <array>

namespace Quendle::SettingKeys {

inline constexpr const char* kParentalGate = "parentalGate";  // true or false; on when missing
inline constexpr const char* kVersion = "app.version";
inline constexpr const char* kStorePage = "links.store";
inline constexpr const char* kRatingPage = "links.rating";
inline constexpr const char* kMoreGamesPage = "links.moreGames";
inline constexpr const char* kPrivacyPage = "links.privacy";
inline constexpr const char* kPromoBaseUrl = "promo.baseUrl";  // may be empty: no promotion
inline constexpr const char* kPromoAppId = "promo.appId";
// The limits of the promotion server's requests; each has a default when missing.
inline constexpr const char* kPromoConnectTimeoutMs = "promo.connectTimeoutMs";
inline constexpr const char* kPromoLowSpeedBytesPerSecond = "promo.lowSpeedBytesPerSecond";
inline constexpr const char* kPromoLowSpeedTimeSeconds = "promo.lowSpeedTimeSeconds";
inline constexpr const char* kPromoTotalTimeoutMs = "promo.totalTimeoutMs";
inline constexpr const char* kPromoCatalogueMaxBytes = "promo.catalogueMaxBytes";
inline constexpr const char* kPromoPictureMaxBytes = "promo.pictureMaxBytes";
inline constexpr const char* kAdsAppId = "ads.appId";
inline constexpr const char* kAdsTestMode = "ads.testMode";  // true or false; off when missing
inline constexpr const char* kAdsHouse = "ads.house";        // how the house network behaves
inline constexpr std::array<const char*, 4> kAdUnits = {
    "ads.units.interstitial", "ads.units.rewarded", "ads.units.banner", "ads.units.openAd"};

// Looks every key up for the platform of the run, so that each missing or malformed value is
// reported at start, before any feature needs it.
void ReadAll();

}  // namespace Quendle::SettingKeys
