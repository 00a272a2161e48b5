#include "engine/resources/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Engine {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool ToRgba(SDL_Surface* loaded, Texture& out, std::string& error) {
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return (error = SDL_GetError(), false);
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t row = std::size_t(rgba->w) * 4;
    out.rgba.resize(row * std::size_t(rgba->h));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + row * std::size_t(y),
                    static_cast<const unsigned char*>(rgba->pixels) +
                        std::size_t(y) * std::size_t(rgba->pitch),
                    row);
    SDL_UnlockSurface(rgba.get());
    return true;
}

// An SDL stream that appends whatever is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

bool DecodeImage(std::span<const unsigned char> bytes, Texture& out, std::string& error) {
    if (bytes.empty()) return (error = "no bytes", false);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return (error = SDL_GetError(), false);
    // Only the formats a download or a save may carry; nothing is guessed from other bytes.
    const bool png = IMG_isPNG(rw), jpg = IMG_isJPG(rw);
    if (!png && !jpg) {
        SDL_RWclose(rw);
        return (error = "not a PNG or JPEG picture", false);
    }
    Surface loaded(IMG_Load_RW(rw, 1));
    if (!loaded) return (error = IMG_GetError(), false);
    return ToRgba(loaded.get(), out, error);
}

bool DecodeImageFile(const std::string& file, Texture& out, std::string& error) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) return (error = IMG_GetError(), false);
    return ToRgba(loaded.get(), out, error);
}

bool EncodePng(const Texture& texture, std::vector<unsigned char>& out, std::string& error) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() != std::size_t(texture.width) * std::size_t(texture.height) * 4)
        return (error = "the texture's size and pixels disagree", false);
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(texture.rgba.data()), texture.width, texture.height, 32,
        texture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return (error = SDL_GetError(), false);
    out.clear();
    SDL_RWops* rw = VectorWriter(out);
    if (!rw) return (error = SDL_GetError(), false);
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) return (error = IMG_GetError(), false);
    return true;
}

SpritePtr MakeSprite(const Texture& texture, std::string path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::move(path);
    sprite->width = texture.width;
    sprite->height = texture.height;
    sprite->rgba = texture.rgba;
    return sprite;
}

}  // namespace Engine
