#pragma once
// A button that opens the privacy-policy page, through the parental gate; no sound. The page
// is the settings file's, unless the scene names another.
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "quendle/common/SettingKeys.h"
#include "yamble/utils/PlatformBasedString.h"

namespace Quendle {

class QDMenuBtnPrivacy : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    Yamble::Core::PlatformBasedString url =
        Yamble::Core::PlatformBasedString::FromSetting(SettingKeys::kPrivacyPage);

    void OnPointerClick(Engine::PointerEventData& e) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("url", &QDMenuBtnPrivacy::url);
    }
};

}  // namespace Quendle
