/*
 * Keeps messages in memory and, while echo is on, prints them to stderr with their level; errors
 * also go into a list of their own.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

void Log::Error(std::string_view message) {
    m_errors.emplace_back(message);
    Write("error", message);
}

void Log::Warning(std::string_view message) {
    Write("warning", message);
}

void Log::Info(std::string_view message) {
    Write("info", message);
}

// Case matters, and an empty fragment matches as soon as one line exists. The level is not stored
// with the line, so it cannot be searched for.
bool Log::Contains(std::string_view fragment) const {
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    m_lines.clear();
    m_errors.clear();
}

void Log::Write(std::string_view level, std::string_view message) {
    m_lines.emplace_back(message);
    if (m_echo)
        std::fprintf(stderr, "dunkora %.*s: %.*s\n", int(level.size()), level.data(),
                     int(message.size()), message.data());
}

}  // namespace Engine
