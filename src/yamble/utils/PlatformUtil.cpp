/*
 * Chooses one of three strings by device platform, then by the flavour held in AppSettings.
 */
#include "yamble/utils/PlatformUtil.h"

#include "engine/app/Runtime.h"
#include "yamble/utils/AppSettings.h"

namespace Yamble::Core {

// Returns a reference to one of the arguments, so it lives only as long as that argument.
const std::string& PlatformUtil::GetStringByPlatform(const std::string& ios,
                                                     const std::string& google,
                                                     const std::string& amazon) {
    if (Engine::Runtime::Current().settings.platform == Engine::DevicePlatform::Ios) return ios;
    return AppSettings::AndroidPlatform == AndroidPlatform::Amazon ? amazon : google;
}

}  // namespace Yamble::Core
