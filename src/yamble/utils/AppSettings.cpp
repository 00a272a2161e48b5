/*
 * Picks the texts and switches that depend on the store and platform of the run. InitFromSettings
 * stores the flavour in a static that PlatformUtil reads on each lookup, so it has to run before
 * the first platform-dependent text is asked for.
 */
#include "yamble/utils/AppSettings.h"

#include "engine/app/Runtime.h"
#include "engine/platform/Settings.h"
#include "yamble/utils/PlatformUtil.h"

namespace Yamble::Core {

void AppSettings::InitFromSettings(const Engine::Settings& settings) {
    // The left name is the static member; before `::` only types and namespaces are looked up, so
    // there it is the enum.
    AndroidPlatform = settings.store == Engine::StoreFlavour::Amazon ? AndroidPlatform::Amazon
                                                                     : AndroidPlatform::Google;
}

std::string AppSettings::PlatformText(Engine::BuildSettings& settings, std::string_view key,
                                      std::string_view platform) {
    const nlohmann::json* value = settings.Find(key);
    if (!value) return {};
    const std::string* text = nullptr;
    // An object is reached by a dotted path: "links.rating" on google reads "links.rating.google".
    if (value->is_object())
        text = settings.Text(std::string(key) + "." + std::string(platform));
    else if (value->is_string())
        text = settings.Text(key);
    else
        settings.Report(key, "expected a text, or texts named ios, google and amazon");
    // A null text becomes an empty string.
    return text ? *text : std::string();
}

std::string AppSettings::PlatformText(std::string_view key) {
    static const std::string ios = "ios", google = "google", amazon = "amazon";
    return PlatformText(Engine::CurrentRun().buildSettings, key,
                        PlatformUtil::GetStringByPlatform(ios, google, amazon));
}

bool AppSettings::Flag(std::string_view key, bool fallback) {
    return Engine::CurrentRun().buildSettings.Flag(key, fallback);
}

}  // namespace Yamble::Core
