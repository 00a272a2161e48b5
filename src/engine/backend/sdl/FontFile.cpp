/*
 * Opens and closes SDL_ttf fonts behind an untyped handle. The first OpenFont starts the library,
 * and CloseFont does nothing once it has stopped, since TTF_CloseFont needs it running.
 */
#include "engine/backend/sdl/FontFile.h"

#include <SDL_ttf.h>

namespace Engine {

void* OpenFont(const std::string& file, int size, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("fonts unavailable: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) error = "font cannot be opened: " + file + ": " + TTF_GetError();
    return font;
}

void CloseFont(void* handle) {
    if (handle && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(handle));
}

}  // namespace Engine
