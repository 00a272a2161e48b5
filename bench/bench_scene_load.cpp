// Scene loads. In one run:
// - the Game scene loaded into a fresh engine with every picture decoded on the frame loop's
//   thread (the old way, the baseline) against the worker pool;
// - the frame that switches into each scene of kScenes through the game's scene loader, with
//   frames paced like a 60 Hz display (each one updated and drawn, as a window does): the
//   workers decoding ahead during the fade-in against one thread and nothing ahead; the frame
//   after it, where the scene's controllers set up, is reported beside it;
// - the cold start of each scene: the dunkora binary spawned headless for one frame, from the
//   spawn to its exit (a headless run draws only the frames it takes a picture of), and in
//   this process a fresh engine to its first drawn and presented frame;
// - the peak resident memory over a round of changes through every scene of kScenes.
// Run from the repository root; the binary spawned is the build's dunkora, beside bench/.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchReport.h"
#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/tasks/YCoreExt.h"
#include "yamble/tasks/YTaskQueue.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Yamble::Tasks::YTaskQueue;

// The scenes changed into, in round order; each change comes from the scene before it. The
// first carries the engine object (and its scene loader), so every run starts there. The
// menu joins once it exists.
constexpr const char* kScenes[] = {"Game", "Menu", "SelectFlavor", "GameArcadeSplat"};
constexpr int kSceneCount = int(std::size(kScenes));
constexpr int kOldWay = 0;    // decode workers: none, every picture on the frame loop
constexpr int kWorkers = -1;  // the app's own: from the hardware
constexpr auto kDisplayFrame = std::chrono::microseconds(16667);
constexpr int kMaxChangeFrames = 600;  // a change that takes longer is reported as failed
constexpr int kChanges = 6;            // timed changes per run: each takes a second or two

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

const char* From(int to) {
    return kScenes[(to + kSceneCount - 1) % kSceneCount];
}

// A fresh engine with the first scene loaded, as the app starts.
std::unique_ptr<Engine::Runtime> Started(int workers, const char* scene) {
    auto rt = Bench::HeadlessRuntime(workers);
    if (rt->scenes.LoadScene(scene)) rt->scenes.EndFrame();
    return rt;
}

YTaskQueue* Loader() {
    auto* engine = Yamble::Core::NoxEngine::Instance();
    return engine ? engine->GetSystem<YTaskQueue>(false) : nullptr;
}

struct Frame {
    double updateMs = 0, drawMs = 0;  // drawing is in software here: most of a frame's cost
    double Ms() const { return updateMs + drawMs; }
};

struct Change {
    bool done = false;
    Frame switching;  // the frame at whose end the scene was switched
    Frame next;       // the one after: the scene's controllers set up
};

// One scene change through the loader, from the call to the overlay gone; `paced` holds each
// frame to a display's rate, so work running beside the frames gets the time it would.
Change ChangeTo(Engine::Runtime& rt, YTaskQueue& loader, const char* scene, bool paced) {
    Change c;
    Yamble::Core::YCoreExt::LoadScene(loader, scene);
    Clock::time_point next = Clock::now();
    int switchedAt = -1;
    for (int f = 0; f < kMaxChangeFrames; ++f) {
        if (paced) std::this_thread::sleep_until(next += kDisplayFrame);
        const Clock::time_point start = Clock::now();
        rt.Frame(rt.settings.fixedDelta);
        const Clock::time_point updated = Clock::now();
        if (paced) rt.Render();
        const Frame took{Ms(updated - start), Ms(Clock::now() - updated)};
        if (switchedAt < 0 && rt.scenes.Active().Name() == scene) {
            switchedAt = f;
            c.switching = took;
        } else if (switchedAt >= 0 && f == switchedAt + 1) {
            c.next = took;
        }
        if (switchedAt >= 0 && f > switchedAt + 1 && !loader.IsBusy &&
            !loader.Object().ActiveSelf())
            return c.done = true, c;
    }
    return c;
}

void BM_LoadGame(benchmark::State& state, int workers) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = Bench::HeadlessRuntime(workers);
        state.ResumeTiming();
        rt->scenes.LoadScene("Game");
        rt->scenes.EndFrame();
        state.PauseTiming();
        const bool loaded = rt->scenes.Active().Name() == "Game";
        rt.reset();
        state.ResumeTiming();
        if (!loaded) return state.SkipWithError("the Game scene did not load");
    }
}

void BM_SwitchFrame(benchmark::State& state, int to, int workers) {
    auto rt = Started(workers, kScenes[0]);
    rt->Frame(rt->settings.fixedDelta);
    YTaskQueue* loader = Loader();
    if (!loader) return state.SkipWithError("no scene loader");
    if (rt->scenes.Active().Name() != From(to) && !ChangeTo(*rt, *loader, From(to), false).done)
        return state.SkipWithError("the change to the first scene did not end");
    Frame sum, next;
    double worst = 0;
    for (auto _ : state) {
        const Change c = ChangeTo(*rt, *loader, kScenes[to], true);
        if (!c.done) return state.SkipWithError("the change did not end");
        state.SetIterationTime(c.switching.Ms() / 1e3);
        sum.updateMs += c.switching.updateMs;
        next.updateMs += c.next.updateMs;
        next.drawMs += c.next.drawMs;
        worst = std::max({worst, c.switching.Ms(), c.next.Ms()});
        if (!ChangeTo(*rt, *loader, From(to), false).done)
            return state.SkipWithError("the change back did not end");
    }
    const double n = double(state.iterations());
    state.SetLabel(std::string(From(to)) + " to " + kScenes[to]);
    state.counters["update_ms"] = sum.updateMs / n;  // the switching frame without its drawing
    state.counters["next_ms"] = next.Ms() / n;
    state.counters["next_update_ms"] = next.updateMs / n;
    state.counters["worst_frame_ms"] = worst;
}

std::string DunkoraBinary() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "dunkora").string();
}

// Process start to exit for one headless frame.
void BM_ColdStartProcess(benchmark::State& state, const char* sceneName) {
    const std::string binary = DunkoraBinary(), scene = sceneName;
    const std::string data = (std::filesystem::temp_directory_path() / "dunkora-bench").string();
    std::vector<std::string> args = {binary,     "--headless", "--scene",    scene,
                                     "--frames", "1",          "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("cannot run " + binary).c_str());
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    state.SetLabel(scene);
}

// A fresh engine, as main() makes it, to its first frame drawn and presented.
void BM_ColdStartEngine(benchmark::State& state, const char* scene, int workers) {
    for (auto _ : state) {
        auto rt = Started(workers, scene);
        rt->Frame(rt->settings.fixedDelta);
        rt->Render();
        state.PauseTiming();
        const bool loaded = rt->scenes.Active().Name() == scene;
        rt.reset();
        state.ResumeTiming();
        if (!loaded) return state.SkipWithError("the scene did not load");
    }
    state.SetLabel(scene);
}

long ResidentPeakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

// Registered first, so that nothing measured before it has grown the heap; the peak is
// counted from its start (writing 5 to clear_refs resets it).
void BM_PeakMemoryOverARound(benchmark::State& state) {
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        auto rt = Started(kWorkers, kScenes[0]);
        rt->Frame(rt->settings.fixedDelta);
        YTaskQueue* loader = Loader();
        if (!loader) return state.SkipWithError("no scene loader");
        for (int i = 1; i <= kSceneCount; ++i)
            if (!ChangeTo(*rt, *loader, kScenes[i % kSceneCount], false).done)
                return state.SkipWithError("a change did not end");
    }
    state.counters["peak_rss_mb"] = double(ResidentPeakKb()) / 1024.0;
}

const char* WorkersName(int workers) {
    return workers == kOldWay ? "one_thread" : "workers";
}

}  // namespace

int main(int argc, char** argv) {
    std::deque<std::string> texts;  // the ratios point into it, and a deque never moves them
    auto text = [&](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<Bench::Ratio> ratios;
    benchmark::RegisterBenchmark("BM_PeakMemoryOverARound", BM_PeakMemoryOverARound)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (int workers : {kOldWay, kWorkers})
        benchmark::RegisterBenchmark(text(std::string("BM_LoadGame/") + WorkersName(workers)),
                                     BM_LoadGame, workers)
            ->Unit(benchmark::kMillisecond);
    ratios.push_back({"BM_LoadGame/workers", "BM_LoadGame/one_thread",
                      "the Game scene loads in %.2fx the time of one thread decoding"});
    for (int s = 0; s < kSceneCount; ++s) {
        const std::string scene = kScenes[s];
        for (int workers : {kOldWay, kWorkers}) {
            benchmark::RegisterBenchmark(
                text("BM_SwitchFrame/" + scene + "/" + WorkersName(workers)), BM_SwitchFrame, s,
                workers)
                ->UseManualTime()
                ->Iterations(kChanges)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                text("BM_ColdStartEngine/" + scene + "/" + WorkersName(workers)),
                BM_ColdStartEngine, kScenes[s], workers)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(text("BM_ColdStartProcess/" + scene), BM_ColdStartProcess,
                                     kScenes[s])
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
        // The library names a run after its settings too.
        const std::string settings = "/iterations:" + std::to_string(kChanges) + "/manual_time";
        ratios.push_back({text("BM_SwitchFrame/" + scene + "/workers" + settings),
                          text("BM_SwitchFrame/" + scene + "/one_thread" + settings),
                          text("the frame switching into " + scene +
                               " takes %.2fx that of one thread decoding, nothing ahead")});
        ratios.push_back({text("BM_ColdStartEngine/" + scene + "/workers"),
                          text("BM_ColdStartEngine/" + scene + "/one_thread"),
                          text("a fresh engine shows " + scene +
                               "'s first frame in %.2fx the time of one thread decoding")});
    }
    return Bench::RunWithRatios(argc, argv, std::move(ratios));
}
