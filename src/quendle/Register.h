#pragma once

namespace Quendle {

// Registers the games' component types for scene files.
void RegisterComponents();

}  // namespace Quendle
