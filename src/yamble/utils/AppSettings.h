#pragma once
// App-wide facts of the build. The store flavour chooses between the Google and Amazon
// entries of every platform-based string; the build's settings file (content/settings.json)
// holds the pages, servers and ids that the build leaves open.
#include <string>
#include <string_view>

namespace Engine {
struct Settings;
class BuildSettings;
}  // namespace Engine

namespace Yamble::Core {

enum class AndroidPlatform { Google = 0, Amazon = 1 };

struct AppSettings {
    static inline ::Yamble::Core::AndroidPlatform AndroidPlatform =
        ::Yamble::Core::AndroidPlatform::Google;

    // Takes the store flavour from the run's settings; the app calls it once at start.
    static void InitFromSettings(const Engine::Settings& settings);

    // A setting per platform: `key` holds one text for every platform, or an object of texts
    // named ios, google and amazon; `platform` is one of those names. Empty, and reported with
    // the file and key, when missing or malformed.
    static std::string PlatformText(Engine::BuildSettings& settings, std::string_view key,
                                    std::string_view platform);
    // The same from the current run's settings file, for the platform it runs as.
    static std::string PlatformText(std::string_view key);
    // A switch of the current run's settings file; `fallback`, reported, when missing.
    static bool Flag(std::string_view key, bool fallback);
};

}  // namespace Yamble::Core
