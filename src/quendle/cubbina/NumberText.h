#pragma once
// Numbers shown in UI texts, written without allocating: texts that change every frame
// (the play time) stay within the string's own buffer.
#include <charconv>

#include "engine/ui/Text.h"

namespace Quendle::Cubbina {

template <class N>
void ShowNumber(Engine::Text* text, N value) {
    if (!text) return;
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return;
    text->text.assign(buffer, end);
}

}  // namespace Quendle::Cubbina
