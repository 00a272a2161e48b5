#include "engine/backend/sdl/WindowIcon.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/ImageCodec.h"

namespace Engine {

namespace {

// The sprite is drawn large for the decorating page; window managers want a small icon.
constexpr const char* kIconSprite = "/sprites/game/decor/donut/strawberry.png";
constexpr int kIconSize = 64;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Blank(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Halving with a linear filter averages every source pixel; one linear step from the full
// size would skip most of them and leave a ragged outline.
Surface Shrink(Surface picture) {
    while (picture && picture->w >= 2 * kIconSize && picture->h >= 2 * kIconSize) {
        Surface half = Blank(picture->w / 2, picture->h / 2);
        if (!half || SDL_SoftStretchLinear(picture.get(), nullptr, half.get(), nullptr) != 0)
            return nullptr;
        picture = std::move(half);
    }
    Surface icon = Blank(kIconSize, kIconSize);
    if (!picture || !icon ||
        SDL_SoftStretchLinear(picture.get(), nullptr, icon.get(), nullptr) != 0)
        return nullptr;
    return icon;
}

}  // namespace

void SetWindowIcon(SDL_Window* window, const std::string& contentDir, Log& log) {
    const std::string file = contentDir + kIconSprite;
    Texture decoded;
    std::string error;
    if (!DecodeImageFile(file, decoded, error)) {
        log.Warning("no window icon: " + error);
        return;
    }
    Surface loaded(SDL_CreateRGBSurfaceWithFormatFrom(decoded.rgba.data(), decoded.width,
                                                      decoded.height, 32, decoded.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
    Surface picture(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                           : nullptr);
    Surface icon = Shrink(std::move(picture));
    if (!icon) {
        log.Warning("no window icon from " + file + ": " + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon.get());  // the window keeps its own copy
}

}  // namespace Engine
