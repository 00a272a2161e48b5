#pragma once
// Text to pixels with SDL_ttf, laid out line for line as SDL_ttf's own wrapping does, but in
// time in proportion to what is kept (its wrapper measures the whole rest of the text for
// every line) and never larger than a given size.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string_view>

namespace Engine {

struct TextStyle;

// Lines broken at `wrap` pixels (0: at line breaks only) and aligned 0 left, 1 centre,
// 2 right, blended in `color` on a transparent ARGB surface of at most `limit` pixels a
// side: lines below it are left out, the rest of a line past it is cut. Null when nothing
// shows or the font fails.
SDL_Surface* RenderWrappedText(TTF_Font* font, std::string_view text, SDL_Color color, int wrap,
                               int align, int limit);

// The style's fill, with its outline laid under it, within `limit` pixels a side.
SDL_Surface* RasteriseText(TTF_Font* font, std::string_view text, const TextStyle& style,
                           int limit);

}  // namespace Engine
