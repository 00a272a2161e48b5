#pragma once
// The window's icon: the game's donut, taken from the shipped sprites.
#include <string>

struct SDL_Window;

namespace Engine {

class Log;

// A missing or unreadable picture is logged as a warning; the window keeps the system's icon.
void SetWindowIcon(SDL_Window* window, const std::string& contentDir, Log& log);

}  // namespace Engine
