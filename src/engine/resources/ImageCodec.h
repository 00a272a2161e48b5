#pragma once
// Pictures as bytes: decoding PNG (libspng) or JPEG (libjpeg-turbo) into pixels, and encoding
// pixels as PNG. Every picture is outside input: a damaged one fails with one reason, in time
// bounded by its size, and nothing larger than the limits below is decoded. Pixels are
// straight-alpha RGBA rows, top row first.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace Engine {

struct Texture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4
};

inline constexpr int kMaxPictureSide = 8192;                    // declared width or height
inline constexpr std::size_t kMaxPictureBytes = 64u << 20;      // decoded RGBA
inline constexpr std::size_t kMaxPictureFileBytes = 32u << 20;  // encoded file

// False with a reason when the bytes are not a PNG or JPEG picture we can read whole.
bool DecodeImage(std::span<const unsigned char> bytes, Texture& out, std::string& error);
// The same for a file.
bool DecodeImageFile(const std::string& file, Texture& out, std::string& error);
bool EncodePng(const Texture& texture, std::vector<unsigned char>& out, std::string& error);
// JPEG at the encoder's usual quality; alpha is dropped.
bool EncodeJpeg(const Texture& texture, std::vector<unsigned char>& out, std::string& error);
// A sprite showing the whole texture; `path` names it in messages.
SpritePtr MakeSprite(const Texture& texture, std::string path);

}  // namespace Engine
