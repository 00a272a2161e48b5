/*
 * Picks the unit id for the running platform and mode, and loads the real ids from the build
 * settings. ApplySetting has to run before GetUnitId for those to count.
 */
#include "yamble/ads/admob/YAdmobUnitModel.h"

#include "engine/app/Runtime.h"
#include "yamble/utils/AppSettings.h"

namespace Yamble::Ads {

namespace {

std::string Trimmed(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // For " ab " the first is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string YAdmobUnitModel::GetUnitId(bool isTestMode) const {
    const bool ios = Engine::CurrentRun().settings.platform == Engine::DevicePlatform::Ios;
    const std::string& id =
        ios ? (isTestMode ? testIdIOS : unitIdIOS) : (isTestMode ? testIdAndroid : unitIdAndroid);
    return Trimmed(id);
}

void YAdmobUnitModel::ApplySetting() {
    // Without a key the designer's ids stay.
    if (setting.empty()) return;
    using Core::AppSettings;
    Engine::BuildSettings& settings = Engine::CurrentRun().buildSettings;
    const bool amazon = AppSettings::AndroidPlatform == Core::AndroidPlatform::Amazon;
    unitIdIOS = AppSettings::PlatformText(settings, setting, "ios");
    unitIdAndroid = AppSettings::PlatformText(settings, setting, amazon ? "amazon" : "google");
}

}  // namespace Yamble::Ads
