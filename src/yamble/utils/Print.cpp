#include "yamble/utils/Print.h"

#include <iostream>

#include "engine/app/Runtime.h"

namespace Yamble::Core {

std::string Print::Txt(std::string_view text, std::string_view color) {
    std::string out = "<color=";
    out.append(color).append(">").append(text).append("</color>");
    return out;
}

#ifndef NDEBUG

void Print::Log(std::string_view msg) {
    // The engine log echoes to stderr and keeps the line for tests; before (or without) a
    // run there is only stderr.
    if (Engine::Runtime::Exists())
        Engine::Runtime::Current().log.Info(msg);
    else
        std::cerr << msg << '\n';
}

void Print::Log(std::string_view color, std::string_view msg) {
    Log(Txt(msg, color));
}

void Print::Log(std::initializer_list<std::string_view> texts) {
    std::string joined;
    for (std::string_view t : texts) {
        if (!joined.empty()) joined += ' ';
        joined.append(t);
    }
    Log(joined);
}

#endif

}  // namespace Yamble::Core
