#pragma once
// A headless run as the benchmarks measure it: every component type known, the shipped
// content, a scratch data folder, no log echo.
#include <memory>

#include "engine/app/Runtime.h"

namespace Bench {

std::unique_ptr<Engine::Runtime> HeadlessRuntime();
// One frame's work without drawing: pointer dispatch, updates, audio, end of frame.
void UpdateFrame(Engine::Runtime& rt);

}  // namespace Bench
