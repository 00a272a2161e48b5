/*
 * Records ad requests and decides from the unit id and the settings whether one fails at once. The
 * record is made before the checks, so refused requests appear in it too.
 */
#include "engine/platform/ads/HouseAdCore.h"

namespace Engine::Ads {

namespace {

const char* KindName(HouseAdKind kind) {
    switch (kind) {
        case HouseAdKind::Banner:
            return "banner";
        case HouseAdKind::Interstitial:
            return "interstitial";
        case HouseAdKind::Rewarded:
            return "rewarded";
    }
    return "";
}

}  // namespace

// A house unit id reads "quendle-house/<app>/<kind>".
std::optional<AdError> HouseAdCore::Request(HouseAdKind kind, const std::string& unitId) {
    {
        // The tag is copied under the same lock that guards the configuration, so a later change
        // leaves this record as it was.
        std::lock_guard lock(mutex);
        requests.push_back({kind, unitId, configuration.tagForUnderAgeOfConsent});
    }
    static const std::string kPrefix = "quendle-house/";
    const std::string suffix = std::string("/") + KindName(kind);
    // The strict comparison demands at least one character for the app: a banner id needs more
    // than 14 + 7 = 21 characters.
    const bool valid = unitId.size() > kPrefix.size() + suffix.size() &&
                       unitId.starts_with(kPrefix) && unitId.ends_with(suffix);
    if (!valid)
        return AdError{"Invalid ad unit id for a " + std::string(KindName(kind)) + " ad: '" +
                       unitId + "'"};
    // An invalid id is reported ahead of the configured failure.
    if (!settings.failWith.empty()) return AdError{settings.failWith};
    return std::nullopt;
}

bool HouseAdCore::IsTestUnit(const std::string& unitId) {
    return unitId.starts_with("quendle-house/test-");
}

}  // namespace Engine::Ads
