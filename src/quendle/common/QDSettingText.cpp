/*
 * Fills the Text beside it from a build setting each time Apply runs.
 */
#include "quendle/common/QDSettingText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "yamble/utils/AppSettings.h"

namespace Quendle {

void QDSettingText::Apply() {
    auto* text = GetComponent<Engine::Text>();
    if (!text) return;
    const std::string value = Yamble::Core::AppSettings::PlatformText(setting);
    std::string shown = format;
    // The whole format goes, not just the placeholder: "v{0}" with no value shows nothing, not
    // "v".
    if (value.empty())
        shown.clear();
    else if (const std::size_t at = shown.find("{0}"); at != std::string::npos)
        shown.replace(at, 3, value);
    text->text = shown;
}

}  // namespace Quendle
