/*
 * Sets up a windowless runtime and steps it frame by frame without drawing. The content path is
 * relative, so a benchmark has to start in the folder that holds it.
 */
#include "HeadlessRun.h"

#include <filesystem>
#include <vector>

#include "app/Register.h"
#include "engine/audio/AudioSource.h"

namespace Bench {

std::unique_ptr<Engine::Runtime> HeadlessRuntime(int decodeWorkers) {
    App::RegisterAllComponents();
    Engine::Settings s;
    s.headless = true;
    s.contentDir = "content";
    s.dataDir = (std::filesystem::temp_directory_path() / "dunkora-bench").string();
    s.decodeWorkers = decodeWorkers;
    auto rt = std::make_unique<Engine::Runtime>(s);
    rt->log.SetEcho(false);
    return rt;
}

void UpdateFrame(Engine::Runtime& rt) {
    static const std::vector<Engine::PointerInput> none;
    const float dt = rt.settings.fixedDelta;
    // No pointers are fed in, so just the dispatcher's idle cost is measured.
    rt.events.Dispatch(none, rt.scenes);
    rt.scenes.UpdateSelfUpdating(dt);
    rt.Audio().Update(dt);
    rt.scenes.EndFrame();
}

}  // namespace Bench
