#pragma once

namespace App {

// Every component type scene files may name: engine, framework, games, showcase.
void RegisterAllComponents();

}  // namespace App
