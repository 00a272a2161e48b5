/*
 * Looks settings up and drops the results, since only the lookups themselves matter here.
 */
#include "quendle/common/SettingKeys.h"

#include "engine/app/Runtime.h"
#include "yamble/utils/AppSettings.h"

namespace Quendle::SettingKeys {

void ReadAll() {
    using Yamble::Core::AppSettings;
    AppSettings::Flag(kParentalGate, true);
    AppSettings::Flag(kAdsTestMode, false);
    for (const char* key :
         {kVersion, kStorePage, kRatingPage, kMoreGamesPage, kPrivacyPage, kPromoAppId, kAdsAppId})
        AppSettings::PlatformText(key);
    // Goes to the build settings directly instead of through PlatformText, because an empty value
    // is a valid choice here.
    Engine::CurrentRun().buildSettings.Find(kPromoBaseUrl);  // empty turns the promotion off
    for (const char* key : kAdUnits) AppSettings::PlatformText(key);
}

}  // namespace Quendle::SettingKeys
