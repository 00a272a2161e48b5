#pragma once
// Opens a web page in the desktop's browser, only for http and https, without a shell.
// Headless runs record the request instead.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log;

class UrlOpener {
  public:
    UrlOpener(bool record, Log& log) : m_record(record), m_log(log) {}
    bool Open(std::string_view url);
    const std::vector<std::string>& Opened() const { return m_opened; }
    static bool IsWebUrl(std::string_view url);

  private:
    void ReapFinished();

    bool m_record;
    Log& m_log;
    std::vector<std::string> m_opened;
    std::vector<int> m_children;  // openers started and not yet reaped
};

}  // namespace Engine
