#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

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
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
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

// Fill and outline are rendered separately and the fill laid over the outline.
SDL_Surface* RenderLines(TTF_Font* font, const char* text, const TextStyle& style) {
    const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
    Color fill = outlined ? Color{style.color.r, style.color.g, style.color.b, 1} : Color{};
    TTF_SetFontWrappedAlign(font, style.align);
    SDL_Surface* body =
        TTF_RenderUTF8_Blended_Wrapped(font, text, ToSdl(fill), Uint32(style.wrapWidth));
    if (!body || !outlined) return body;

    const int w = style.outlineWidth;
    Color edge{style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, 1};
    TTF_SetFontOutline(font, w);
    const Uint32 wrap = style.wrapWidth > 0 ? Uint32(style.wrapWidth + 2 * w) : 0;
    SDL_Surface* outline = TTF_RenderUTF8_Blended_Wrapped(font, text, ToSdl(edge), wrap);
    TTF_SetFontOutline(font, 0);
    if (!outline) return body;
    SDL_Rect at{w, w, body->w, body->h};
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(body, nullptr, outline, &at);
    SDL_FreeSurface(body);
    return outline;
}

// SDL's software triangle filler overflows its fixed-point sums on large textured triangles:
// it smears texels from elsewhere in memory, or crashes. Such triangles are halved at their
// longest edge until every edge fits.
constexpr float kMaxSoftwareEdge = 256;
constexpr int kMaxSplitDepth = 16;  // ends the halving for absurd (or non-finite) sizes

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

}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer) : m_renderer(renderer) {
    m_batch.reserve(4096);
    LiveDevices().push_back(this);
    m_height = OutputSize().y;
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

RenderDevice::~RenderDevice() {
    for (auto& [slot, owner] : m_slots) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(*slot));
        *slot = nullptr;
        if (owner) *owner = nullptr;
    }
    std::erase(LiveDevices(), this);
    SDL_DestroyRenderer(m_renderer);
}

Vec2 RenderDevice::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {float(w), float(h)};
}

void RenderDevice::BeginFrame(Color clear) {
    m_batch.clear();
    m_batchTexture = nullptr;
    m_height = OutputSize().y;
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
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
    auto convert = [this](const DrawVertex& v) -> SDL_Vertex {
        return {{v.position.x, m_height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
    };
    const std::size_t first = m_batch.size();
    if (m_software && texture) {
        for (int i = 0; i + 2 < count; i += 3)
            PushSplit(m_batch, convert(vertices[i]), convert(vertices[i + 1]),
                      convert(vertices[i + 2]), 0);
        AvoidTransposedQuads(first);
        return;
    }
    for (int i = 0; i < count; ++i) m_batch.push_back(convert(vertices[i]));
}

// SDL's software renderer draws a pair of triangles that forms an axis-aligned rect with a
// plain copy, which cannot express a quarter turn: the texture comes out transposed. A
// quarter-turned triangle gets a shift far below a pixel, so it is no longer an exact rect.
void RenderDevice::AvoidTransposedQuads(std::size_t first) {
    for (std::size_t i = first; i + 2 < m_batch.size(); i += 3) {
        SDL_Vertex* t = &m_batch[i];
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

void RenderDevice::Flush() {
    if (m_batch.empty()) return;
    auto* texture = static_cast<SDL_Texture*>(m_batchTexture);
    if (texture)
        SDL_SetTextureBlendMode(texture, ToSdl(m_batchBlend));
    else
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(m_batchBlend));
    SDL_RenderGeometry(m_renderer, texture, m_batch.data(), int(m_batch.size()), nullptr, 0);
    m_batch.clear();
}

void RenderDevice::Present() {
    Flush();
    SDL_RenderPresent(m_renderer);
}

void* RenderDevice::SpriteTexture(const Sprite& sprite) {
    if (sprite.texture && sprite.textureOwner == this) return sprite.texture;
    if (sprite.texture) Forget(sprite.texture);  // made by another device
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < std::size_t(sprite.width) * std::size_t(sprite.height) * 4)
        return nullptr;
    SDL_Texture* texture = Smooth(SDL_CreateTexture(
        m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height));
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
    const std::string str(text);  // SDL_ttf wants a terminated string; only on rebuilds
    SDL_Surface* surface =
        RenderLines(static_cast<TTF_Font*>(style.font->handle), str.c_str(), style);
    if (!surface) return false;
    SDL_Texture* texture = Smooth(SDL_CreateTextureFromSurface(m_renderer, surface));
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
           SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * 4) == 0;
}

bool RenderDevice::SavePng(const std::string& path, std::string& error) {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
