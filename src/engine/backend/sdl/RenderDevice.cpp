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

// SDL's software triangle filler overflows its fixed-point sums on large textured triangles:
// it smears texels from elsewhere in memory, or crashes. Such triangles are halved at their
// longest edge until every edge fits.
constexpr float kMaxSoftwareEdge = 256;
constexpr int kMaxSplitDepth = 16;  // ends the halving for slivers; cut geometry needs less

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

float Length2(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

void PushSplit(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b,
               const SDL_Vertex& c, int depth) {
    const float ab = Length2(a, b), bc = Length2(b, c), ca = Length2(c, a);
    const float longest = std::max({ab, bc, ca});
    if (!(longest > kMaxSoftwareEdge * kMaxSoftwareEdge) || depth >= kMaxSplitDepth) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Keep the winding: the new vertex replaces one end of the longest edge in each half.
    if (longest == ab) {
        const SDL_Vertex m = Midpoint(a, b);
        PushSplit(out, a, m, c, depth + 1);
        PushSplit(out, m, b, c, depth + 1);
    } else if (longest == bc) {
        const SDL_Vertex m = Midpoint(b, c);
        PushSplit(out, a, b, m, depth + 1);
        PushSplit(out, a, m, c, depth + 1);
    } else {
        const SDL_Vertex m = Midpoint(c, a);
        PushSplit(out, a, b, m, depth + 1);
        PushSplit(out, m, b, c, depth + 1);
    }
}

// SDL's software renderer draws a pair of triangles that forms an axis-aligned rect with a
// plain copy, which cannot express a quarter turn: the texture comes out transposed. A
// quarter-turned triangle gets a shift far below a pixel, so it is no longer an exact rect.
void AvoidTransposedQuads(std::vector<SDL_Vertex>& batch, std::size_t first) {
    for (std::size_t i = first; i + 2 < batch.size(); i += 3) {
        SDL_Vertex* t = &batch[i];
        const float e1x = t[1].position.x - t[0].position.x,
                    e1y = t[1].position.y - t[0].position.y;
        const float e2x = t[2].position.x - t[0].position.x,
                    e2y = t[2].position.y - t[0].position.y;
        const float f1x = t[1].tex_coord.x - t[0].tex_coord.x,
                    f1y = t[1].tex_coord.y - t[0].tex_coord.y;
        const float f2x = t[2].tex_coord.x - t[0].tex_coord.x,
                    f2y = t[2].tex_coord.y - t[0].tex_coord.y;
        const float det = f1x * f2y - f2x * f1y;
        if (det == 0) continue;
        // The diagonal of the texture-to-screen map; both zero means x follows v and y follows u.
        const float xu = (e1x * f2y - e2x * f1y) / det, yv = (e2y * f1x - e1y * f2x) / det;
        const float scale = std::abs(e1x) + std::abs(e1y) + std::abs(e2x) + std::abs(e2y);
        if (std::abs(xu) <= 1e-4f * scale && std::abs(yv) <= 1e-4f * scale)
            t[0].position.x += 1.0f / 512;
    }
}

}  // namespace

// The SDL renderer and the batch in SDL's own vertex type, y down.
struct NativeRenderer {
    SDL_Renderer* renderer;
    std::vector<SDL_Vertex> batch;
    float height = 0;
    bool software = false;
    Rect clip;  // what reaches SDL: no size or scale overflows its sums or buffers

    void Fit(Vec2 size) {
        height = size.y;
        clip = ClipBox(size);
    }
    SDL_Vertex Convert(const DrawVertex& v) const {
        return {{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
    }
    void Push(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, bool split) {
        if (split)
            PushSplit(batch, Convert(a), Convert(b), Convert(c), 0);
        else
            batch.insert(batch.end(), {Convert(a), Convert(b), Convert(c)});
    }
    // Twice the target's longer side, within what the renderer can hold.
    int TextLimit() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        int limit = std::max(256, 2 * std::max(w, h));
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            if (info.max_texture_width > 0) limit = std::min(limit, info.max_texture_width);
            if (info.max_texture_height > 0) limit = std::min(limit, info.max_texture_height);
        }
        return limit;
    }
};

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
        Flush();
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    NativeRenderer& n = *m_native;
    const std::size_t first = n.batch.size();
    const bool split = n.software && texture;
    for (int i = 0; i + 2 < count; i += 3) {
        const DrawVertex* t = vertices + i;
        if (InsideBox(t, 3, n.clip)) {
            n.Push(t[0], t[1], t[2], split);
            continue;
        }
        ClipPoint cut[kMaxClipPoints];
        for (int k = 0; k < 3; ++k)
            cut[k] = {t[k].position.x, t[k].position.y, t[k].uv, t[k].color};
        const int points = ClipPolygon(cut, 3, n.clip);
        for (int k = 1; k + 1 < points; ++k)
            n.Push(ToVertex(cut[0]), ToVertex(cut[k]), ToVertex(cut[k + 1]), split);
    }
    if (split) AvoidTransposedQuads(n.batch, first);
}

void RenderDevice::Flush() {
    std::vector<SDL_Vertex>& batch = m_native->batch;
    if (batch.empty()) return;
    auto* texture = static_cast<SDL_Texture*>(m_batchTexture);
    if (texture)
        SDL_SetTextureBlendMode(texture, ToSdl(m_batchBlend));
    else
        SDL_SetRenderDrawBlendMode(m_native->renderer, ToSdl(m_batchBlend));
    SDL_RenderGeometry(m_native->renderer, texture, batch.data(), int(batch.size()), nullptr, 0);
    batch.clear();
}

void RenderDevice::Present() {
    Flush();
    SDL_RenderPresent(m_native->renderer);
}

void* RenderDevice::SpriteTexture(const Sprite& sprite) {
    if (sprite.texture && sprite.textureOwner == this) return sprite.texture;
    if (sprite.texture) Forget(sprite.texture);  // made by another device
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

void RenderDevice::Track(void*& slot, const void** owner) {
    m_slots[&slot] = owner;
}

bool RenderDevice::Release(void*& slot) {
    auto it = m_slots.find(&slot);
    if (it == m_slots.end()) return false;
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
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!file.flush()) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace Engine
