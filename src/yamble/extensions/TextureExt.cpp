/*
 * Moves pictures between files, textures and sprites. Both reading paths end in Decode, which logs
 * bytes that are not a readable picture. TextureExists and SaveTexture resolve names inside the
 * current run's data folder, whereas ToTexture opens the path it is given. They need a current run
 * for its log and folder.
 */
#include "yamble/extensions/TextureExt.h"

#include <vector>

#include "engine/app/Runtime.h"
#include "engine/platform/FileText.h"

namespace Yamble::Core {

namespace {

// `where` only names the picture in the log message; it plays no part in decoding.
std::optional<Engine::Texture> Decode(const std::string& bytes, const std::string& where) {
    Engine::Texture texture;
    std::string error;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (Engine::DecodeImage({data, bytes.size()}, texture, error)) return texture;
    Engine::CurrentRun().log.Error("picture " + where + " cannot be read: " + error);
    return std::nullopt;
}

}  // namespace

bool TextureExt::TextureExists(const std::string& fileName, Engine::Texture& texture) {
    const Engine::DataFolder& data = Engine::CurrentRun().data;
    const std::string path = data.PathOf(fileName);
    // A missing file is an ordinary answer here, so it returns false without a log entry.
    if (!data.Exists(path)) return false;
    const std::optional<std::string> bytes = data.Read(path);
    if (!bytes) return false;
    std::optional<Engine::Texture> decoded = Decode(*bytes, fileName);
    if (!decoded) return false;
    // Assigned only after decoding succeeds, so on failure the caller's texture keeps its old
    // content.
    texture = std::move(*decoded);
    return true;
}

std::optional<Engine::Texture> TextureExt::ToTexture(const std::string& filePath) {
    const std::optional<std::string> bytes = Engine::ReadWholeFile(filePath);
    if (!bytes) {
        Engine::CurrentRun().log.Error("picture " + filePath + " cannot be opened");
        return std::nullopt;
    }
    return Decode(*bytes, filePath);
}

bool TextureExt::SaveTexture(const Engine::Texture& texture, const std::string& fileName) {
    std::vector<unsigned char> png;
    std::string error;
    // Encoding comes before the folder is touched, so a picture that cannot be encoded leaves an
    // earlier file as it was.
    if (!Engine::EncodePng(texture, png, error)) {
        Engine::CurrentRun().log.Error("picture " + fileName + " cannot be saved: " + error);
        return false;
    }
    Engine::DataFolder& data = Engine::CurrentRun().data;
    const std::string path = data.PathOf(fileName);
    // An empty path means the name gave no usable place, and nothing is written.
    return !path.empty() &&
           data.Save(path, std::string(reinterpret_cast<const char*>(png.data()), png.size()));
}

Engine::SpritePtr TextureExt::ToSprite(const Engine::Texture& texture) {
    return Engine::MakeSprite(texture, "(texture)");
}

Engine::SpritePtr TextureExt::ToSprite(const std::string& filePath) {
    const std::optional<Engine::Texture> texture = ToTexture(filePath);
    // ToTexture has already logged the reason when there is no texture, so null is returned
    // without another message.
    return texture ? Engine::MakeSprite(*texture, filePath) : nullptr;
}

}  // namespace Yamble::Core
