/*
 * Draws triangles, sprites and text through an SDL renderer, collecting vertices in a batch until
 * the texture or blend mode changes. BeginFrame empties the batch and measures the target, the
 * triangle calls convert, clip and append, and Flush hands the batch to SDL; Present and
 * ReadPixels flush first. On a software renderer textured triangles take a separate, exact path,
 * and whole rectangles may become plain copies. Textures are held in slots inside sprites or
 * supplied by callers; the device records the slots' addresses so that it can clear them when it
 * goes first.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SoftwareGeometry.h"
#include "engine/backend/sdl/TextRaster.h"
#include "engine/render/GeometryClip.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

// Sprites and text caches may outlive the device that made their textures, and the other way
// round; the live devices are asked in turn who owns a handle.
std::vector<RenderDevice*>& LiveDevices() {
    static std::vector<RenderDevice*> devices;
    return devices;
}

// 0.5 gives 0.5 * 255 + 0.5 = 128; values below 0 end at 0 and values above 1 at 255.
Uint8 Channel(float v) {
    return Uint8(v > 0 ? (v < 1 ? v : 1) * 255.0f + 0.5f : 0);  // NaN: 0
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Texture* Smooth(SDL_Texture* texture) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

// The SDL renderer and the batch in SDL's own vertex type, y down.
struct NativeRenderer {
    SDL_Renderer* renderer;
    // Plain triangle list: three vertices make one triangle, with no indices. All of it shares the
    // device's current batch texture and blend mode.
    std::vector<SDL_Vertex> batch;
    Vec2 size;
    bool software = false;
    Rect clip;  // what reaches SDL: no size or scale overflows its sums or buffers
    SoftwareCutter cutter;

    void Fit(Vec2 target) {
        // size and clip must change together, as Convert flips by the one and clipping cuts to the
        // other.
        size = target;
        clip = ClipBox(target);
    }
    SDL_Vertex Convert(const DrawVertex& v) const {
        // Engine y and v point up, SDL's point down: on a target 720 high, y = 700 becomes 20, and
        // v = 1 becomes 0.
        return {{v.position.x, size.y - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
    }

    // Sends the batch, drawn with `texture` and `blend`.
    void Draw(SDL_Texture* texture, BlendMode blend) {
        if (batch.empty()) return;
        // SDL takes the blend mode from the texture, or from the renderer when there is none.
        if (texture)
            SDL_SetTextureBlendMode(texture, ToSdl(blend));
        else
            SDL_SetRenderDrawBlendMode(renderer, ToSdl(blend));
        SDL_RenderGeometry(renderer, texture, batch.data(), int(batch.size()), nullptr, 0);
        batch.clear();
    }

    // Software textures go out exactly (SoftwareGeometry.h); the rest as given, cut to the
    // clip box.
    void Add(SDL_Texture* texture, const DrawVertex* vertices, int count, BlendMode blend) {
        const bool exact = software && texture;
        int w = 0, h = 0;
        if (exact) {
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            cutter.Begin(w, h, vertices, count);
        }
        // Used only for untextured triangles below. CopyRect can empty the batch, which would
        // leave this index stale, but it runs only with a texture.
        const std::size_t first = batch.size();
        for (int i = 0; i + 2 < count; i += 3) {
            // Six vertices may form one rect; the extra step of 3 together with the loop's own
            // skips both triangles.
            if (exact && i + 5 < count && CopyRect(texture, w, h, blend, vertices + i)) {
                i += 3;
                continue;
            }
            Triangle(vertices + i, exact);
        }
        if (software && !texture) {
            // Only vertices added by this call are adjusted; earlier ones in the batch were
            // handled by their own call.
            const int added = int(batch.size() - first);
            RoundPositions(batch.data() + first, added);
            if (blend == BlendMode::Additive) KeepAsTriangles(batch.data() + first, added);
        }
    }

    void Triangle(const DrawVertex* t, bool exact) {
        // Each of the box's four sides can add one corner, so a clipped triangle has at most 7
        // points.
        SDL_Vertex points[kMaxClipPoints];
        int n = 3;
        if (InsideBox(t, 3, clip)) {
            for (int k = 0; k < 3; ++k) points[k] = Convert(t[k]);
        } else {
            ClipPoint cut[kMaxClipPoints];
            for (int k = 0; k < 3; ++k)
                cut[k] = {t[k].position.x, t[k].position.y, t[k].uv, t[k].color};
            n = ClipPolygon(cut, 3, clip);
            for (int k = 0; k < n; ++k) points[k] = Convert(ToVertex(cut[k]));
        }
        if (exact) return cutter.Push(points, n, batch);
        // A fan around the first point: 5 points give 0-1-2, 0-2-3 and 0-3-4, and fewer than 3
        // give nothing.
        for (int k = 1; k + 1 < n; ++k)
            batch.insert(batch.end(), {points[0], points[k], points[k + 1]});
    }

    // Two triangles that make an upright rect over whole texels, drawn as a copy after what
    // came before them. A copy crossing the target's edge is stretched whole into a scratch
    // picture first, so such copies are kept to twice the target's area.
    bool CopyRect(SDL_Texture* texture, int w, int h, BlendMode blend, const DrawVertex* six) {
        // Every refusal comes before anything is drawn, so the caller can still send the same
        // vertices as triangles.
        if (!InsideBox(six, 6, clip)) return false;
        SDL_Vertex v[6];
        for (int i = 0; i < 6; ++i) v[i] = Convert(six[i]);
        RectCopy copy;
        if (!FindRectCopy(v, w, h, copy)) return false;
        const SDL_FRect& r = copy.target;
        const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.w <= size.x && r.y + r.h <= size.y;
        // On an 800 x 600 target, a copy crossing the edge may cover at most 960000 pixels.
        if (!inside && r.w * r.h > 2 * size.x * size.y) return false;
        // Earlier triangles in the batch must land beneath this copy.
        Draw(texture, blend);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
        // These stay set on the texture; each copy sets them anew, and SDL_RenderGeometry ignores
        // them in favour of vertex colours.
        SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(texture, copy.color.a);
        if (copy.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer, texture, &copy.source, &copy.target);
        else
            SDL_RenderCopyExF(renderer, texture, &copy.source, &copy.target, 0, nullptr, copy.flip);
        return true;
    }

    // Twice the target's longer side, within what the renderer can hold.
    int TextLimit() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // A 1920 x 1080 target allows 3840, a 100 x 50 one 256. A reported maximum of 0 states no
        // limit and is skipped below.
        int limit = std::max(256, 2 * std::max(w, h));
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            if (info.max_texture_width > 0) limit = std::min(limit, info.max_texture_width);
            if (info.max_texture_height > 0) limit = std::min(limit, info.max_texture_height);
        }
        return limit;
    }
};

// The device takes over the renderer and destroys it in its destructor.
std::unique_ptr<RenderDevice> MakeRenderDevice(SDL_Renderer* renderer) {
    auto native = std::make_unique<NativeRenderer>();
    native->renderer = renderer;
    SDL_RendererInfo info{};
    native->software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return std::make_unique<RenderDevice>(std::move(native));
}

RenderDevice::RenderDevice(std::unique_ptr<NativeRenderer> native) : m_native(std::move(native)) {
    m_native->batch.reserve(4096);
    m_native->Fit(OutputSize());
    LiveDevices().push_back(this);
}

RenderDevice::~RenderDevice() {
    for (auto& [slot, owner] : m_slots) {
        // Clearing slot and owner keeps their holders from using a dead texture. Textures go
        // before the renderer, because SDL_DestroyRenderer would free them itself.
        SDL_DestroyTexture(static_cast<SDL_Texture*>(*slot));
        *slot = nullptr;
        if (owner) *owner = nullptr;
    }
    std::erase(LiveDevices(), this);
    SDL_DestroyRenderer(m_native->renderer);
}

Vec2 RenderDevice::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_native->renderer, &w, &h);
    return {float(w), float(h)};
}

void RenderDevice::BeginFrame(Color clear) {
    // Triangles not yet flushed are dropped, and the size is read again below in case the target
    // was resized.
    m_native->batch.clear();
    m_batchTexture = nullptr;
    m_native->Fit(OutputSize());
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m_native->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_native->renderer);
}

void RenderDevice::Triangles(const Sprite* sprite, const DrawVertex* vertices, int count,
                             BlendMode blend) {
    Add(sprite ? SpriteTexture(*sprite) : nullptr, vertices, count, blend);
}

void RenderDevice::TextureTriangles(void* texture, const DrawVertex* vertices, int count,
                                    BlendMode blend) {
    Add(texture, vertices, count, blend);
}

void RenderDevice::Add(void* texture, const DrawVertex* vertices, int count, BlendMode blend) {
    if (count <= 0) return;
    if (texture != m_batchTexture || blend != m_batchBlend) {
        // Flush draws with the current m_batchTexture and m_batchBlend, so it has to run before
        // they change.
        Flush();
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    m_native->Add(static_cast<SDL_Texture*>(texture), vertices, count, blend);
}

void RenderDevice::Flush() {
    m_native->Draw(static_cast<SDL_Texture*>(m_batchTexture), m_batchBlend);
}

void RenderDevice::Present() {
    Flush();
    SDL_RenderPresent(m_native->renderer);
}

void* RenderDevice::SpriteTexture(const Sprite& sprite) {
    if (sprite.texture && sprite.textureOwner == this) return sprite.texture;
    if (sprite.texture) Forget(sprite.texture);  // made by another device
    // RGBA needs four bytes per pixel: 64 x 32 takes 8192. The casts come before the
    // multiplication so that large sizes do not overflow int.
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < std::size_t(sprite.width) * std::size_t(sprite.height) * 4)
        return nullptr;
    SDL_Texture* texture =
        Smooth(SDL_CreateTexture(m_native->renderer, SDL_PIXELFORMAT_RGBA32,
                                 SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, sprite.rgba.data(), sprite.width * 4);
    sprite.texture = texture;
    sprite.textureOwner = this;
    Track(sprite.texture, &sprite.textureOwner);
    return texture;
}

bool RenderDevice::RenderText(void*& slot, std::string_view text, const TextStyle& style,
                              int& width, int& height) {
    // The old texture goes first, so each false return leaves the slot null.
    Forget(slot);
    width = height = 0;
    if (text.empty() || !style.font || !style.font->handle) return false;
    SDL_Surface* surface = RasteriseText(static_cast<TTF_Font*>(style.font->handle), text, style,
                                         m_native->TextLimit());
    if (!surface) return false;
    SDL_Texture* texture = Smooth(SDL_CreateTextureFromSurface(m_native->renderer, surface));
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return false;
    slot = texture;
    Track(slot, nullptr);
    return true;
}

// Keyed by the slot's address, which Release and the destructor write through: a tracked slot and
// its owner field must not move or die before Forget.
void RenderDevice::Track(void*& slot, const void** owner) {
    m_slots[&slot] = owner;
}

bool RenderDevice::Release(void*& slot) {
    auto it = m_slots.find(&slot);
    if (it == m_slots.end()) return false;
    // Waiting triangles still need the texture, so they are drawn before it is destroyed.
    if (m_batchTexture == slot) {
        Flush();
        m_batchTexture = nullptr;
    }
    SDL_DestroyTexture(static_cast<SDL_Texture*>(slot));
    slot = nullptr;
    if (it->second) *it->second = nullptr;
    m_slots.erase(it);
    return true;
}

void RenderDevice::Forget(void*& slot) {
    if (!slot) return;
    for (RenderDevice* d : LiveDevices())
        if (d->Release(slot)) return;
    slot = nullptr;  // its device is gone, and the texture with it
}

bool RenderDevice::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    Flush();
    Vec2 size = OutputSize();
    width = int(size.x);
    height = int(size.y);
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    return width > 0 && height > 0 &&
           SDL_RenderReadPixels(m_native->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

bool RenderDevice::SavePng(const std::string& path, std::string& error) {
    Texture frame;
    if (!ReadPixels(frame.rgba, frame.width, frame.height)) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    std::vector<unsigned char> png;
    if (!EncodePng(frame, png, error)) return false;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // With ec this call reports failure without throwing; a missing folder then shows up as a
    // failed write below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Catches a failed open, write or flush alike, since the stream remembers earlier errors.
    if (!file.flush()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace Engine
