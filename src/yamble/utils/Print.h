#pragma once
// Debug prints for development. In release builds (NDEBUG) they print nothing.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Yamble::Core {

class Print {
  public:
    // "<color={color}>{text}</color>", the markup the console colours by.
    static std::string Txt(std::string_view text, std::string_view color = "white");

#ifdef NDEBUG
    static void Log(std::string_view) {}
    static void Log(std::string_view, std::string_view) {}
    static void Log(std::initializer_list<std::string_view>) {}
#else
    static void Log(std::string_view msg);
    static void Log(std::string_view color, std::string_view msg);
    // The texts joined by single spaces.
    static void Log(std::initializer_list<std::string_view> texts);
#endif
};

}  // namespace Yamble::Core
