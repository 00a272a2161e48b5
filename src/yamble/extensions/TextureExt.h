#pragma once
// Pictures kept as files: downloaded or saved pictures in the data folder, read back and
// shown as sprites. Failures are logged and yield nothing.
#include <optional>
#include <string>

#include "engine/resources/ImageCodec.h"

namespace Yamble::Core {

struct TextureExt {
    // Whether the data folder holds `fileName`; when it does it is decoded into `texture`.
    static bool TextureExists(const std::string& fileName, Engine::Texture& texture);
    // The file's bytes decoded (PNG or JPEG).
    static std::optional<Engine::Texture> ToTexture(const std::string& filePath);
    // Encoded as PNG into the data folder under `fileName`, atomically.
    static bool SaveTexture(const Engine::Texture& texture, const std::string& fileName);
    // A sprite over the whole texture, pivot in the middle.
    static Engine::SpritePtr ToSprite(const Engine::Texture& texture);
    static Engine::SpritePtr ToSprite(const std::string& filePath);
};

}  // namespace Yamble::Core
