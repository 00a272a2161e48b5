#pragma once
// One designer-set string per store platform (store and rating links).
#include <string>

#include "yamble/utils/PlatformUtil.h"

namespace Yamble::Core {

struct PlatformBasedString {
    std::string ios;
    std::string google;
    std::string amazon;

    const std::string& Get() const {
        return PlatformUtil::GetStringByPlatform(ios, google, amazon);
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("ios", &PlatformBasedString::ios);
        f.Field("google", &PlatformBasedString::google);
        f.Field("amazon", &PlatformBasedString::amazon);
    }
};

}  // namespace Yamble::Core
