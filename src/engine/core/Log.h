#pragma once
// The error log: every line goes to stderr and to an in-memory list that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log {
  public:
    void Error(std::string_view message);
    void Warning(std::string_view message);
    void Info(std::string_view message);

    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    void Clear();
    void SetEcho(bool echo) { m_echo = echo; }

  private:
    void Write(std::string_view level, std::string_view message);
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    bool m_echo = true;
};

}  // namespace Engine
