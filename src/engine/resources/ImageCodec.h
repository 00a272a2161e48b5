#pragma once
// Pictures as bytes: decoding PNG or JPEG (downloaded or saved files) into pixels, and
// encoding pixels as PNG. Pixels are straight-alpha RGBA rows, top row first.
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace Engine {

struct Texture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4
};

// False with a reason when the bytes are not a picture we can read.
bool DecodeImage(std::span<const unsigned char> bytes, Texture& out, std::string& error);
// A content file of any kind SDL_image reads (PNG, SVG, JPEG).
bool DecodeImageFile(const std::string& file, Texture& out, std::string& error);
bool EncodePng(const Texture& texture, std::vector<unsigned char>& out, std::string& error);
// A sprite showing the whole texture; `path` names it in messages.
SpritePtr MakeSprite(const Texture& texture, std::string path);

}  // namespace Engine
