#pragma once
// Colour and alpha of a UI text. Unlike images, text alpha is not clamped.
#include <span>

namespace Engine {
class Text;
}

namespace Yamble::Core {

struct TextExt {
    // Writes r, g, b, a by index, as many as `values` holds.
    static Engine::Text& SetColor(Engine::Text& text, std::span<const float> values);
    static Engine::Text& SetAlpha(Engine::Text& text, float a);
    static float Alpha(const Engine::Text& text);
};

}  // namespace Yamble::Core
