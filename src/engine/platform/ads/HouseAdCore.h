#pragma once
// What the network and its ads share: settings, the display, the worker and the record of
// requests. The network holds it; ads hold a weak claim that only the frame loop redeems, so
// the worker never ends up owning (and joining) itself.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/HouseAdDisplay.h"
#include "engine/platform/ads/HouseAdTypes.h"
#include "engine/platform/ads/HouseAdWorker.h"

namespace Engine::Ads {

// One load request as the network saw it, with the configuration it was made under.
struct HouseAdRequestRecord {
    HouseAdKind kind = HouseAdKind::Interstitial;
    std::string unitId;
    bool tagForUnderAgeOfConsent = false;
};

struct HouseAdCore {
    HouseAdCore(HouseAdSettings s, HouseAdDisplay& d) : settings(std::move(s)), display(d) {}

    // Records the request; an error when the unit id cannot serve this kind.
    std::optional<AdError> Request(HouseAdKind kind, const std::string& unitId);
    static bool IsTestUnit(const std::string& unitId);

    const HouseAdSettings settings;
    HouseAdDisplay& display;
    std::mutex mutex;
    RequestConfiguration configuration;          // guarded by mutex
    bool pauseOnBackgroundIos = false;           // guarded by mutex
    std::vector<HouseAdRequestRecord> requests;  // guarded by mutex
    HouseAdWorker worker;                        // last: stops first
};

}  // namespace Engine::Ads
