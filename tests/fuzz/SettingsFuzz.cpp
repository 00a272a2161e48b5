// The build's settings file (content/settings.json) as the app reads it at start, for each
// platform and store; the first byte picks them. Every key is looked up, as at start.
#include "FuzzSupport.h"
#include "quendle/common/SettingKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    static auto rt = Fuzz::HeadlessRun("settings");
    rt->settings.platform = Engine::DevicePlatform(data[0] % 3);
    rt->settings.store = Engine::StoreFlavour(data[0] / 3 % 2);
    rt->buildSettings.SetText(Fuzz::Text(data + 1, size - 1));
    Quendle::SettingKeys::ReadAll();
    rt->log.Clear();
    return 0;
}
