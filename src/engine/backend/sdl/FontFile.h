#pragma once
// Font files opened with SDL_ttf, for the resource cache: handles are opaque outside the
// backend, so the cache needs no SDL header.
#include <string>

namespace Engine {

// A font at a pixel size, the font library started on first use; null with `error` set.
void* OpenFont(const std::string& file, int size, std::string& error);
// Safe after the font library has stopped.
void CloseFont(void* handle);

}  // namespace Engine
