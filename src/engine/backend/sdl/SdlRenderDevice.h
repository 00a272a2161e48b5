#pragma once
// The render device over an SDL renderer, for the backends.
#include <memory>

struct SDL_Renderer;

namespace Engine {

class RenderDevice;

// Takes ownership of the renderer.
std::unique_ptr<RenderDevice> MakeRenderDevice(SDL_Renderer* renderer);

}  // namespace Engine
