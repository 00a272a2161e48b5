#pragma once
#include <string>

namespace Yamble::Core {

class PlatformUtil {
  public:
    // `ios` on iOS devices, else `amazon` for Amazon store builds, else `google`.
    static const std::string& GetStringByPlatform(const std::string& ios, const std::string& google,
                                                  const std::string& amazon);
};

}  // namespace Yamble::Core
