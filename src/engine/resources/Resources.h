#pragma once
// Sprites, audio clips and fonts loaded by resource path from the content folder and kept in
// a cache until unloaded. A resource path is relative to content/, '/'-separated, without an
// extension: "sprites/ui/play" is content/sprites/ui/play.png, "audio/sfx/tap" is
// content/audio/sfx/tap.wav (or .ogg).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Log;
class PictureDecoder;
struct Texture;

// Pixels decoded once; the renderer makes its texture on first draw.
struct Sprite {
    std::string path;
    int width = 0, height = 0;        // native size in pixels
    std::vector<unsigned char> rgba;  // width * height * 4, straight alpha
    mutable void* texture = nullptr;  // owned by the render device
    mutable const void* textureOwner = nullptr;
    ~Sprite();
    Vec2 NativeSize() const { return {float(width), float(height)}; }
    // Its pixels, and the texture made from them once it has been drawn.
    std::int64_t Bytes() const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct AudioClip {
    std::string path;
    std::string name;        // file name without extension: the sound id
    float length = 0;        // seconds, from the decoded samples
    void* chunk = nullptr;   // the mixer's sample data, when a mixer runs
    std::int64_t bytes = 0;  // of that sample data
    ~AudioClip();
};
using ClipPtr = std::shared_ptr<const AudioClip>;

struct Font {
    std::string path;
    int size = 0;
    void* handle = nullptr;
    ~Font();
};
using FontPtr = std::shared_ptr<const Font>;

// Resource paths stay inside the content folder: relative, without "..", '/'-separated.
bool IsSafeResourcePath(std::string_view path);
// The picture file behind a safe resource path; empty when there is none.
std::string PictureFile(const std::string& contentDir, std::string_view path);

// The bytes the caches hold: sprite pixels, the textures made from them and clip samples.
// Reserved is all of it; allocated is the part that something besides the cache still holds,
// so what is reserved but not allocated is what UnloadUnused would free.
struct MemoryUse {
    std::int64_t reserved = 0;
    std::int64_t allocated = 0;
};

class Resources {
  public:
    // Pictures are decoded ahead on `decodeWorkers` threads (negative: as many as the
    // hardware offers, capped; 0: none, every picture is decoded when it is first asked for).
    Resources(std::string contentDir, Log& log, int decodeWorkers = -1);
    ~Resources();

    const std::string& ContentDir() const { return m_contentDir; }
    // The file behind a resource path, trying each extension in turn; empty when none exists.
    std::string FindFile(std::string_view path, const std::vector<std::string>& extensions) const;

    // Null (and one log line per path) when the sprite does not exist or cannot be decoded.
    SpritePtr LoadSprite(std::string_view path);
    bool HasSprite(std::string_view path) const;
    // The scene checker's look: decodes the sprite without keeping it; empty when it loads,
    // else the problem ("no sprite 'p'", "sprite 'p' cannot be decoded: why"). No log line.
    std::string CheckSprite(std::string_view path);
    ClipPtr LoadClip(std::string_view path);
    bool HasClip(std::string_view path) const;
    // All clips in a folder ("audio/sfx"), sorted by name.
    std::vector<ClipPtr> LoadClipsIn(std::string_view folder);
    // "fonts/body" at a pixel size; falls back to the bundled default font.
    FontPtr LoadFont(std::string_view path, int size);

    // Decodes these pictures into the cache now, in parallel (this thread helps), so that
    // loading them afterwards only looks them up. Paths that name no picture are skipped
    // without a word (a missing sprite is reported when it is loaded); a damaged picture is
    // logged here, once, as LoadSprite would.
    void DecodeAll(const std::vector<std::string>& paths);
    // Starts decoding the pictures of a load that is coming, without waiting: `gather` runs on
    // a worker and names them. They are kept aside, out of the cache, until loaded (LoadSprite
    // or DecodeAll takes them without decoding again) or until EndPrefetch.
    void Prefetch(std::function<std::vector<std::string>()> gather);
    // Drops what was decoded ahead and not taken, and what is still queued for it.
    void EndPrefetch();
    // Pictures announced by Prefetch are still being found or decoded.
    bool Prefetching() const;

    void Unload(std::string_view path);
    void UnloadAll();
    // Forgets the sprites and clips that nothing but the cache holds. Fonts stay: the renderer
    // holds one only while it lays a text out, so none would ever count as used.
    void UnloadUnused();
    MemoryUse Memory() const;
    // Quiet lookups: no log line when missing (pieces that probe optional sprites).
    SpritePtr TryLoadSprite(std::string_view path);

  private:
    SpritePtr Decode(std::string_view path, bool logMissing);
    // Caches decoded pixels, or logs once why the file cannot be decoded.
    SpritePtr Keep(const std::string& key, const std::string& file, Texture&& pixels,
                   const std::string& error);

    std::string m_contentDir;
    Log& m_log;
    std::unordered_map<std::string, SpritePtr> m_sprites;
    std::unordered_map<std::string, ClipPtr> m_clips;
    std::unordered_map<std::string, FontPtr> m_fonts;
    std::unordered_map<std::string, bool> m_missingLogged;
    std::unordered_map<std::string, std::string> m_checked;  // CheckSprite's verdicts
    std::unique_ptr<PictureDecoder> m_decoder;
};

}  // namespace Engine
