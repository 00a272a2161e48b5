/*
 * Resolves a per-platform text, with a settings key taking precedence over the three inline
 * values, and lets the scene checker try such a key on every platform.
 */
#include "yamble/utils/PlatformBasedString.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneCheck.h"
#include "yamble/utils/AppSettings.h"

namespace Yamble::Core {

std::string PlatformBasedString::Get() const {
    if (!setting.empty()) return AppSettings::PlatformText(setting);
    return PlatformUtil::GetStringByPlatform(ios, google, amazon);
}

void PlatformBasedString::CheckSetting(const std::string& key, Engine::SceneCheck& check) {
    const Engine::Resources* resources = check.GetResources();
    if (key.empty() || !resources) return;
    // A private, silent log collects the errors of the trial lookups, so only the first becomes a
    // scene problem.
    Engine::Log quiet;
    quiet.SetEcho(false);
    Engine::BuildSettings settings(resources->ContentDir() + "/settings.json", quiet);
    for (const char* platform : {"ios", "google", "amazon"})
        AppSettings::PlatformText(settings, key, platform);
    if (!quiet.Errors().empty()) check.Problem(quiet.Errors().front());
}

}  // namespace Yamble::Core
