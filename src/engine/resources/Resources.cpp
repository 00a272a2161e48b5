/*
 * Turns resource paths into cached sprites and fonts, and passes picture decoding to worker
 * threads when it can be done ahead. A sprite request tries the cache, then the record of failed
 * paths, then the decoder for pixels already made or queued, and last the disk. Keep is where
 * decoded pixels enter the cache or their failure is recorded. The maps have no lock, so one
 * thread must make the calls; the workers reach none of them. Unloading a path also clears its
 * failure records, so the next request looks at the disk again.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include "engine/backend/sdl/FontFile.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/ImageCodec.h"
#include "engine/resources/PictureDecoder.h"

namespace Engine {

namespace {

const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool IsFile(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

const std::vector<std::string> kSpriteExtensions = {".png"};

// Callers check the path first: an absolute `path` would replace contentDir in the join. The
// extension is appended as text, so "ui/v1.2" becomes "ui/v1.2.png" and keeps its dot. The first
// extension that exists wins.
std::string FileIn(const std::string& contentDir, std::string_view path,
                   const std::vector<std::string>& extensions) {
    const std::string base = (std::filesystem::path(contentDir) / path).string();
    for (const std::string& ext : extensions)
        if (IsFile(base + ext)) return base + ext;
    return {};
}

}  // namespace

// Judged on the text alone, without touching the disk, so a name such as "a..b" is refused along
// with "../a".
bool IsSafeResourcePath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos;
}

std::string PictureFile(const std::string& contentDir, std::string_view path) {
    return IsSafeResourcePath(path) ? FileIn(contentDir, path, kSpriteExtensions) : std::string();
}

Sprite::~Sprite() {
    RenderDevice::Forget(texture);
}

// Widened to 64 bits before multiplying, so large sides cannot overflow an int. A 100 x 50 sprite
// counts 20000 bytes of pixels when the vector has no spare capacity, and 40000 once it has a
// texture.
std::int64_t Sprite::Bytes() const {
    const std::int64_t texels = std::int64_t(width) * height * 4;
    return std::int64_t(rgba.capacity()) + (texture ? texels : 0);
}

Font::~Font() {
    CloseFont(handle);
}

// The decoder is built from the member, since the parameter has been moved from by then;
// m_contentDir must stay declared before m_decoder.
Resources::Resources(std::string contentDir, Log& log, int decodeWorkers)
    : m_contentDir(std::move(contentDir)),
      m_log(log),
      m_decoder(std::make_unique<PictureDecoder>(
          m_contentDir, decodeWorkers < 0 ? PictureDecoder::DefaultWorkers() : decodeWorkers)) {}

Resources::~Resources() {
    UnloadAll();
}

std::string Resources::FindFile(std::string_view path,
                                const std::vector<std::string>& extensions) const {
    if (!IsSafeResourcePath(path)) {
        m_log.Error("resource path refused (it must stay inside the content folder): " +
                    std::string(path));
        return {};
    }
    return FileIn(m_contentDir, path, extensions);
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    return Decode(path, true);
}

SpritePtr Resources::TryLoadSprite(std::string_view path) {
    return Decode(path, false);
}

bool Resources::HasSprite(std::string_view path) const {
    if (m_sprites.contains(std::string(path))) return true;
    // The path is tested here first because FindFile would log a refusal. Only the file's
    // existence counts, so a damaged picture that was never loaded still answers true.
    return IsSafeResourcePath(path) && !FindFile(path, kSpriteExtensions).empty();
}

SpritePtr Resources::Decode(std::string_view path, bool logMissing) {
    const std::string key(path);
    if (auto it = m_sprites.find(key); it != m_sprites.end()) return it->second;
    // The flag tells whether the failure has been logged. A quiet TryLoadSprite stores false, so
    // the first LoadSprite after it still reports the path, once, without searching the disk
    // again.
    if (auto it = m_missingLogged.find(key); it != m_missingLogged.end()) {
        if (logMissing && !it->second) {
            m_log.Error("sprite not found: " + key);
            it->second = true;
        }
        return nullptr;
    }
    if (!IsSafeResourcePath(path)) {
        FindFile(path, {});  // logs the refusal
        m_missingLogged[key] = true;
        return nullptr;
    }
    // A result without a file falls through to the search below, which looks again and records the
    // miss with the right logging.
    if (auto ahead = m_decoder->Take(key); ahead && !ahead->file.empty())
        return Keep(key, ahead->file, std::move(ahead->pixels), ahead->error);
    const std::string file = FindFile(path, kSpriteExtensions);
    if (file.empty()) {
        if (logMissing) m_log.Error("sprite not found: " + key);
        m_missingLogged[key] = logMissing;
        return nullptr;
    }
    Texture pixels;
    std::string error;
    DecodeImageFile(file, pixels, error);
    return Keep(key, file, std::move(pixels), error);
}

SpritePtr Resources::Keep(const std::string& key, const std::string& file, Texture&& pixels,
                          const std::string& error) {
    if (!error.empty()) {
        m_log.Error("sprite cannot be decoded: " + file + ": " + error);
        m_missingLogged[key] = true;
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = key;
    sprite->width = pixels.width;
    sprite->height = pixels.height;
    sprite->rgba = std::move(pixels.rgba);
    m_sprites[key] = sprite;
    return sprite;
}

// Queues the whole list before taking anything, so workers and this thread share the decoding. A
// path listed twice is decoded once: its second Take finds no job and is skipped. Missing files
// leave no record here.
void Resources::DecodeAll(const std::vector<std::string>& paths) {
    std::vector<std::string> wanted;
    for (const std::string& path : paths)
        if (IsSafeResourcePath(path) && !m_sprites.contains(path) &&
            !m_missingLogged.contains(path))
            wanted.push_back(path);
    m_decoder->Queue(wanted);
    for (const std::string& path : wanted)
        if (auto decoded = m_decoder->Take(path); decoded && !decoded->file.empty())
            Keep(path, decoded->file, std::move(decoded->pixels), decoded->error);
}

void Resources::Prefetch(std::function<std::vector<std::string>()> gather) {
    // What is cached (or known to fail) now is not decoded again: one copy of each picture.
    std::unordered_set<std::string> known;
    for (const auto& entry : m_sprites) known.insert(entry.first);
    for (const auto& entry : m_missingLogged) known.insert(entry.first);
    // The worker gets its own copy of the known paths, because the maps may change on the calling
    // thread while gather runs.
    m_decoder->Queue([gather = std::move(gather), known = std::move(known)] {
        std::vector<std::string> paths = gather();
        std::erase_if(paths, [&](const std::string& path) { return known.contains(path); });
        return paths;
    });
}

void Resources::EndPrefetch() {
    m_decoder->DropAll();
}

bool Resources::Prefetching() const {
    return m_decoder->Busy();
}

// The verdict, good or bad, is remembered until the path is unloaded, so repeated checks decode
// once. It stays apart from m_missingLogged, and a later LoadSprite still logs the problem.
std::string Resources::CheckSprite(std::string_view path) {
    const std::string key(path);
    if (m_sprites.contains(key)) return {};
    if (auto it = m_checked.find(key); it != m_checked.end()) return it->second;
    const std::string file = IsSafeResourcePath(path) ? FindFile(path, kSpriteExtensions) : "";
    std::string problem;
    Texture pixels;
    if (file.empty())
        problem = "no sprite '" + key + "'";
    else if (!DecodeImageFile(file, pixels, problem))
        problem = "sprite '" + key + "' cannot be decoded: " + problem;
    return m_checked[key] = problem;
}

// Each size is a separate entry: "fonts/body" at 24 is kept as "fonts/body@24", and a size of 0 or
// less becomes 1. A fallback font is cached under the requested name, so its warning is not
// repeated for that size.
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
    // The "@" ends the name, so unloading "fonts/body" drops "fonts/body@24" but leaves
    // "fonts/body2@24".
    std::erase_if(m_fonts, [&](const auto& entry) { return entry.first.starts_with(key + "@"); });
}

void Resources::UnloadUnused() {
    // A count of 1 is the cache's own pointer. Null clips count 0, so remembered failures stay and
    // are not tried again.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(m_sprites, unused);
    std::erase_if(m_clips, unused);
}

MemoryUse Resources::Memory() const {
    MemoryUse use;
    auto add = [&](const auto& entry, std::int64_t bytes) {
        use.reserved += bytes;
        if (entry.second.use_count() > 1) use.allocated += bytes;
    };
    for (const auto& entry : m_sprites) add(entry, entry.second->Bytes());
    // A clip that failed to load is cached as null and must be skipped; sprites are cached only
    // after they decode.
    for (const auto& entry : m_clips)
        if (entry.second) add(entry, entry.second->bytes);
    return use;
}

void Resources::UnloadAll() {
    // Work decoded ahead goes too, otherwise a later load could be given pixels from before the
    // unload.
    m_decoder->DropAll();
    m_sprites.clear();
    m_clips.clear();
    m_fonts.clear();
    m_missingLogged.clear();
    m_checked.clear();
}

}  // namespace Engine
