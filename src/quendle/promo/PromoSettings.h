#pragma once
// The promotion server and the limits of its requests, from the build's settings file (the
// "promo" block, keys in SettingKeys.h). Every limit has a default; a malformed one is
// reported and the default taken. Without a base URL nothing is downloaded.
#include <string>

#include "engine/platform/HttpClient.h"

namespace Engine {
class BuildSettings;
}

namespace Quendle::Promo {

struct PromoSettings {
    std::string baseUrl;  // ends with "/"; empty: no promotion this run
    std::string appId;    // for the run's platform
    Engine::HttpLimits catalogue;
    Engine::HttpLimits pictures;

    static PromoSettings Read(Engine::BuildSettings& settings);
};

}  // namespace Quendle::Promo
