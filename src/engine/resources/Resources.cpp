#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/backend/sdl/FontFile.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/ImageCodec.h"

namespace Engine {

namespace {

const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Resource paths stay inside the content folder.
bool SafePath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos;
}

bool IsFile(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

const std::vector<std::string> kSpriteExtensions = {".png"};

bool DecodePixels(const std::string& file, Sprite& out, std::string& error) {
    Texture pixels;
    if (!DecodeImageFile(file, pixels, error)) return false;
    out.width = pixels.width;
    out.height = pixels.height;
    out.rgba = std::move(pixels.rgba);
    return true;
}

}  // namespace

Sprite::~Sprite() {
    RenderDevice::Forget(texture);
}

std::int64_t Sprite::Bytes() const {
    const std::int64_t texels = std::int64_t(width) * height * 4;
    return std::int64_t(rgba.capacity()) + (texture ? texels : 0);
}

Font::~Font() {
    CloseFont(handle);
}

Resources::Resources(std::string contentDir, Log& log)
    : m_contentDir(std::move(contentDir)), m_log(log) {}

Resources::~Resources() {
    UnloadAll();
}

std::string Resources::FindFile(std::string_view path,
                                const std::vector<std::string>& extensions) const {
    if (!SafePath(path)) {
        m_log.Error("resource path refused (it must stay inside the content folder): " +
                    std::string(path));
        return {};
    }
    std::string base = (std::filesystem::path(m_contentDir) / path).string();
    for (const std::string& ext : extensions)
        if (IsFile(base + ext)) return base + ext;
    return {};
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    return Decode(path, true);
}

SpritePtr Resources::TryLoadSprite(std::string_view path) {
    return Decode(path, false);
}

bool Resources::HasSprite(std::string_view path) const {
    if (m_sprites.contains(std::string(path))) return true;
    return SafePath(path) && !FindFile(path, kSpriteExtensions).empty();
}

SpritePtr Resources::Decode(std::string_view path, bool logMissing) {
    const std::string key(path);
    if (auto it = m_sprites.find(key); it != m_sprites.end()) return it->second;
    if (auto it = m_missingLogged.find(key); it != m_missingLogged.end()) {
        if (logMissing && !it->second) {
            m_log.Error("sprite not found: " + key);
            it->second = true;
        }
        return nullptr;
    }
    if (!SafePath(path)) {
        FindFile(path, {});  // logs the refusal
        m_missingLogged[key] = true;
        return nullptr;
    }
    const std::string file = FindFile(path, kSpriteExtensions);
    if (file.empty()) {
        if (logMissing) m_log.Error("sprite not found: " + key);
        m_missingLogged[key] = logMissing;
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = key;
    std::string error;
    if (!DecodePixels(file, *sprite, error)) {
        m_log.Error("sprite cannot be decoded: " + file + ": " + error);
        m_missingLogged[key] = true;
        return nullptr;
    }
    m_sprites[key] = sprite;
    return sprite;
}

std::string Resources::CheckSprite(std::string_view path) {
    const std::string key(path);
    if (m_sprites.contains(key)) return {};
    if (auto it = m_checked.find(key); it != m_checked.end()) return it->second;
    const std::string file = SafePath(path) ? FindFile(path, kSpriteExtensions) : "";
    std::string problem;
    Texture pixels;
    if (file.empty())
        problem = "no sprite '" + key + "'";
    else if (!DecodeImageFile(file, pixels, problem))
        problem = "sprite '" + key + "' cannot be decoded: " + problem;
    return m_checked[key] = problem;
}

FontPtr Resources::LoadFont(std::string_view path, int size) {
    size = std::max(size, 1);
    const std::string key = std::string(path) + "@" + std::to_string(size);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    std::string file = FindFile(path, {".ttf", ".otf"});
    if (file.empty()) {
        file = FindFile("fonts/body", {".ttf"});
        if (file.empty() && IsFile(kSystemFont)) file = kSystemFont;
        if (file.empty()) {
            m_log.Error("font not found: " + std::string(path) + " (and no default font)");
            return nullptr;
        }
        m_log.Warning("font not found: " + std::string(path) + ", using " + file);
    }
    auto font = std::make_shared<Font>();
    font->path = file;
    font->size = size;
    std::string error;
    font->handle = OpenFont(file, size, error);
    if (!font->handle) {
        // A damaged file: one message, then its texts show nothing at every size.
        if (!std::exchange(m_missingLogged["font:" + std::string(path)], true)) m_log.Error(error);
        m_fonts[key] = nullptr;
        return nullptr;
    }
    m_fonts[key] = font;
    return font;
}

void Resources::Unload(std::string_view path) {
    const std::string key(path);
    m_sprites.erase(key);
    m_clips.erase(key);
    m_missingLogged.erase(key);
    m_missingLogged.erase("sound:" + key);
    m_missingLogged.erase("font:" + key);
    m_checked.erase(key);
    std::erase_if(m_fonts, [&](const auto& entry) { return entry.first.starts_with(key + "@"); });
}

void Resources::UnloadUnused() {
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(m_sprites, unused);
    std::erase_if(m_clips, unused);
    std::erase_if(m_fonts, unused);
}

MemoryUse Resources::Memory() const {
    MemoryUse use;
    auto add = [&](const auto& entry, std::int64_t bytes) {
        use.reserved += bytes;
        if (entry.second.use_count() > 1) use.allocated += bytes;
    };
    for (const auto& entry : m_sprites) add(entry, entry.second->Bytes());
    for (const auto& entry : m_clips)
        if (entry.second) add(entry, entry.second->bytes);
    return use;
}

void Resources::UnloadAll() {
    m_sprites.clear();
    m_clips.clear();
    m_fonts.clear();
    m_missingLogged.clear();
    m_checked.clear();
}

}  // namespace Engine
