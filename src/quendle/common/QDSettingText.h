#pragma once
// A text that shows a setting of the build (the version on the about page): `format` with
// "{0}" replaced by the setting's value for the platform. Nothing is shown when the setting
// is missing (it is reported).
#include <string>

#include "engine/scene/Component.h"
#include "yamble/utils/PlatformBasedString.h"

namespace Quendle {

class QDSettingText : public Engine::Component {
  public:
    std::string setting;
    std::string format = "{0}";

    // Called by the owner when the text comes into use.
    void Apply();

    template <class F>
    static void Describe(F& f) {
        f.Field("setting", &QDSettingText::setting,
                &Yamble::Core::PlatformBasedString::CheckSetting);
        f.Field("format", &QDSettingText::format);
    }
};

}  // namespace Quendle
