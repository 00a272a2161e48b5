// The sound-effect pool: one PlaySound of "tap" with every update until its player is free
// again, and the audio part of a steady frame with the pool idle (the baseline) or full of
// endless sounds, with allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace {

using Yamble::Audio::YSfxManager;

const char* kEngineScene = R"({"format": 1, "objects": [
  { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@Templates/Audio"] }] },
  { "name": "Templates", "active": false, "children": [
    { "name": "Audio", "components": [{ "type": "YAudioSystem" }], "children": [
      { "name": "Sfx", "components": [{ "type": "YSfxManager", "templateSound": "@Templates/Audio/Sfx/Sound" }],
        "children": [{ "name": "Sound", "active": false,
                       "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] },
      { "name": "Bgm", "components": [{ "type": "YBgmManager", "soundSource": "@Templates/Audio/Bgm/Music",
          "bgms": [{ "isGlobal": true, "bgms": [{ "name": "menu" }] }] }],
        "children": [{ "name": "Music", "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] }
    ] } ] } ] })";

struct AudioRun {
    AudioRun() {
        rt = Bench::HeadlessRuntime();
        rt->scenes.LoadSceneFromText("Menu", kEngineScene);
        auto* engine = Yamble::Core::NoxEngine::Instance();
        auto* system = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
        sfx = system ? system->GetManager<YSfxManager>() : nullptr;
    }

    // The audio work of one frame: the engine's systems and the sources, then the output.
    void Update() {
        rt->scenes.UpdateSelfUpdating(dt);
        rt->Audio().Update(dt);
    }

    std::unique_ptr<Engine::Runtime> rt;
    YSfxManager* sfx = nullptr;
    float dt = 1.0f / 60;
};

void BM_PlayTapUntilFree(benchmark::State& state) {
    AudioRun run;
    if (!run.sfx) return state.SkipWithError("no sound-effect manager");
    long updates = 0;
    const long before = Bench::AllocationCount();
    for (auto _ : state) {
        run.sfx->PlaySound("tap");
        while (!run.sfx->CurrentPlaying().empty()) {
            run.Update();
            ++updates;
        }
    }
    const double plays = double(state.iterations());
    state.counters["allocs_per_play"] = double(Bench::AllocationCount() - before) / plays;
    state.counters["updates_per_play"] = double(updates) / plays;
}

// Arg: sounds playing for ever in the pool of 16 (0 is the baseline).
void BM_SteadyFrame(benchmark::State& state) {
    AudioRun run;
    if (!run.sfx) return state.SkipWithError("no sound-effect manager");
    const char* names[] = {"tap", "ding", "pour", "whisk"};
    for (int i = 0; i < state.range(0); ++i)
        run.sfx->PlaySound(names[i % 4], YSfxManager::PlayOptions{-1, 0});
    for (int i = 0; i < 120; ++i) run.Update();  // every sound has restarted at least once
    const long before = Bench::AllocationCount();
    for (auto _ : state) run.Update();
    Bench::ReportAllocsPerFrame(state, Bench::AllocationCount() - before);
    state.counters["playing"] = double(run.sfx->CurrentPlaying().size());
}

}  // namespace

BENCHMARK(BM_PlayTapUntilFree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrame)->Arg(0)->Arg(16)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_SteadyFrame/16", "BM_SteadyFrame/0",
          "BM_SteadyFrame: 16 playing sounds cost %.2fx the idle pool"},
         {"BM_PlayTapUntilFree", "BM_SteadyFrame/0",
          "BM_PlayTapUntilFree: one play with its updates costs %.2fx an idle frame"}});
}
