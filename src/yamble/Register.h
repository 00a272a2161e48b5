#pragma once

namespace Yamble {

// Registers every framework component type that scene files may name.
void RegisterComponents();

}  // namespace Yamble
