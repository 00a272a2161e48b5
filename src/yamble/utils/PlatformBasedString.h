#pragma once
// One string per store platform (store and rating links). Designers either give the three
// values or name a key of the build's settings file (content/settings.json) in `setting`:
//   "urls": { "setting": "links.rating" }
// The settings file then gives them, so a page's address lives in one place.
#include <string>
#include <utility>

#include "yamble/utils/PlatformUtil.h"

namespace Engine {
class SceneCheck;
}

namespace Yamble::Core {

struct PlatformBasedString {
    std::string ios;
    std::string google;
    std::string amazon;
    std::string setting;  // a settings key; when set it gives the value and the three are unused

    static PlatformBasedString FromSetting(std::string key) {
        PlatformBasedString s;
        s.setting = std::move(key);
        return s;
    }

    // The value for the platform of the run; empty when the setting is missing (reported).
    std::string Get() const;

    // The scene checker's look: the key must give a text on every platform.
    static void CheckSetting(const std::string& key, Engine::SceneCheck& check);

    template <class F>
    static void Describe(F& f) {
        f.Field("ios", &PlatformBasedString::ios);
        f.Field("google", &PlatformBasedString::google);
        f.Field("amazon", &PlatformBasedString::amazon);
        f.Field("setting", &PlatformBasedString::setting, &PlatformBasedString::CheckSetting);
    }
};

}  // namespace Yamble::Core
