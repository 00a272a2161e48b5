#include "yamble/utils/AppSettings.h"

#include "engine/platform/Settings.h"

namespace Yamble::Core {

void AppSettings::InitFromSettings(const Engine::Settings& settings) {
    AndroidPlatform = settings.store == Engine::StoreFlavour::Amazon ? AndroidPlatform::Amazon
                                                                     : AndroidPlatform::Google;
}

}  // namespace Yamble::Core
