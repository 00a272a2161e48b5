#pragma once
// Small helpers the games share.
#include <functional>
#include <string>

namespace Quendle {
class QDAlertSystem;
}

namespace Quendle::CommonUtils {

// A one-button alert: the title, the text and "OK", whose tap runs `onOk` (may be none).
// Without an alert system it is logged and nothing shows.
void Warning(QDAlertSystem* alert, const std::string& title, const std::string& content,
             std::function<void()> onOk);

}  // namespace Quendle::CommonUtils
