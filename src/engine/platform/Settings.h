#pragma once
// Facts of the run that the game reads instead of asking the device.
#include <cstdint>
#include <string>

namespace Engine {

enum class DevicePlatform { Ios = 0, Android = 1, Other = 2 };
enum class StoreFlavour { Google = 0, Amazon = 1 };

struct Settings {
    bool headless = false;
    DevicePlatform platform = DevicePlatform::Other;
    StoreFlavour store = StoreFlavour::Google;
    std::string contentDir;           // the content folder
    std::string dataDir;              // where saved files go
    float fixedDelta = 1.0f / 60.0f;  // headless runs
    float maxDelta = 0.1f;            // interactive runs clamp the frame delta
    float dragThreshold = 10;         // pixels before a press becomes a drag
    int windowWidth = 1136, windowHeight = 640;
    std::uint64_t seed = 1;
    int decodeWorkers = -1;  // threads decoding pictures ahead; -1: from the hardware, 0: none
};

// The XDG data home joined with "dunkora" (or ~/.local/share/dunkora).
std::string DefaultDataDir();

}  // namespace Engine
