#pragma once
// A headless run as the benchmarks measure it: every component type known, the shipped
// content, a scratch data folder, no log echo.
#include <memory>

#include "engine/app/Runtime.h"

namespace Bench {

// `decodeWorkers` as in Engine::Settings: -1 the app's own, 0 every picture on this thread.
std::unique_ptr<Engine::Runtime> HeadlessRuntime(int decodeWorkers = -1);
// One frame's work without drawing: pointer dispatch, updates, audio, end of frame.
void UpdateFrame(Engine::Runtime& rt);

}  // namespace Bench
