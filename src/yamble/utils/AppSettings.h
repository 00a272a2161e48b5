#pragma once
// App-wide facts of the build. The store flavour chooses between the Google and Amazon
// entries of every platform-based string.
namespace Engine {
struct Settings;
}

namespace Yamble::Core {

enum class AndroidPlatform { Google = 0, Amazon = 1 };

struct AppSettings {
    static inline ::Yamble::Core::AndroidPlatform AndroidPlatform =
        ::Yamble::Core::AndroidPlatform::Google;

    // Takes the store flavour from the run's settings; the app calls it once at start.
    static void InitFromSettings(const Engine::Settings& settings);
};

}  // namespace Yamble::Core
