#pragma once

namespace Engine {

// Registers the engine's own component types for scene files.
void RegisterEngineComponents();

}  // namespace Engine
