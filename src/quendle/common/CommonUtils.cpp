/*
 * Turns a title, a text and a callback into a one-button alert.
 */
#include "quendle/common/CommonUtils.h"

#include <utility>

#include "engine/app/Runtime.h"
#include "quendle/alert/QDAlertSystem.h"

namespace Quendle::CommonUtils {

void Warning(QDAlertSystem* alert, const std::string& title, const std::string& content,
             std::function<void()> onOk) {
    if (!alert) {
        Engine::CurrentRun().log.Error("warning \"" + title + "\": no alert system to show it");
        return;
    }
    // Ignored while the dialog is in transition, and onOk is then dropped. A tap on a close
    // trigger closes the alert without running onOk.
    alert->Show({.Title = title,
                 .Content = content,
                 .YesOption = QDAlertSystem::ActionOptions{"OK", std::move(onOk)},
                 .NoOption = std::nullopt});
}

}  // namespace Quendle::CommonUtils
