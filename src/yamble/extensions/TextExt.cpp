/*
 * Changes a UI text's colour in place and returns the same text for chaining; SetColor starts from
 * the current colour, so channels without a value stay.
 */
#include "yamble/extensions/TextExt.h"

#include "engine/ui/Text.h"
#include "yamble/extensions/ColorExt.h"

namespace Yamble::Core {

Engine::Text& TextExt::SetColor(Engine::Text& text, std::span<const float> values) {
    text.color = ColorExt::SetFloats(text.color, values);
    return text;
}

Engine::Text& TextExt::SetAlpha(Engine::Text& text, float a) {
    text.color.a = a;
    return text;
}

float TextExt::Alpha(const Engine::Text& text) {
    return text.color.a;
}

}  // namespace Yamble::Core
