// The showcase with extra animated objects: update and offscreen render cost per frame, and
// allocations per frame in steady state. The plain showcase (0 extra) is the baseline.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "HeadlessRun.h"
#include "app/showcase/Spin.h"
#include "engine/app/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Clone.h"
#include "engine/ui/Image.h"

namespace {

// Each benchmark builds its own runtime through Showcase, which clones the scene's Nest object as
// often as asked and runs the warm frames, then takes the difference of the allocation counter
// around its timed loop. The three loops time the update alone, the drawing alone and both
// together.
std::unique_ptr<Engine::Runtime> Showcase(int extra) {
    auto rt = Bench::HeadlessRuntime();
    const Engine::Settings& s = rt->settings;
    rt->scenes.LoadScene("Showcase");
    rt->Frame(s.fixedDelta);
    Engine::SceneObject* canvas = rt->scenes.Active().Find("Canvas");
    const Engine::SceneObject* nest = canvas->Find("Nest");
    for (int i = 0; i < extra; ++i) {
        Engine::SceneObject& copy = Engine::Instantiate(*nest, canvas);
        // A grid of 25 columns, filled row by row: copy 0 sits at (-530, -280), and copy 499, in
        // column 24 of row 19, at (526, 252).
        copy.rect.anchoredPosition = {float(i % 25) * 44 - 530, float(i / 25) * 28 - 280};
        copy.rect.localScale = {0.25f, 0.2f, 1};
        auto& spin = copy.AddComponent<App::Showcase::Spin>();
        // Speeds run from 30 to 90 in steps of 10 and repeat after seven copies, so neighbours in
        // a row turn at different rates.
        spin.degreesPerSecond = 30 + float(i % 7) * 10;
        spin.pulse = 0.1f;
    }
    for (int i = 0; i < 60; ++i) {  // warm caches and pools, drawing included
        rt->Frame(s.fixedDelta);
        rt->Render();
    }
    return rt;
}

void BM_Update(benchmark::State& state) {
    auto rt = Showcase(int(state.range(0)));
    // Read only after Showcase returns, which keeps the allocations of loading, cloning and
    // warming out of the count.
    long before = Bench::AllocationCount();
    for (auto _ : state) Bench::UpdateFrame(*rt);
    Bench::ReportAllocsPerFrame(state, Bench::AllocationCount() - before);
}

void BM_Render(benchmark::State& state) {
    auto rt = Showcase(int(state.range(0)));
    auto& device = rt->GetBackend().Device();
    double t = 0;
    long before = Bench::AllocationCount();
    for (auto _ : state) {
        // No update runs in this loop: only the time handed to the renderer moves on, by one fixed
        // step before each draw.
        rt->renderer.Render(device, rt->scenes, t += rt->settings.fixedDelta);
        device.Flush();
    }
    Bench::ReportAllocsPerFrame(state, Bench::AllocationCount() - before);
}

void BM_WholeFrame(benchmark::State& state) {
    auto rt = Showcase(int(state.range(0)));
    long before = Bench::AllocationCount();
    for (auto _ : state) {
        rt->Frame(rt->settings.fixedDelta);
        rt->Render();  // a window renders every frame; headless runs only when asked
    }
    Bench::ReportAllocsPerFrame(state, Bench::AllocationCount() - before);
}

}  // namespace

// Each Arg reaches Showcase as its count of copies and also ends the run's name, as in
// BM_Update/500, which the ratios in main refer to; change both together.
BENCHMARK(BM_Update)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_Update/500", "BM_Update/0",
          "BM_Update: 500 extra animated objects cost %.2fx the plain showcase"},
         {"BM_Render/500", "BM_Render/0",
          "BM_Render: 500 extra animated objects cost %.2fx the plain showcase"},
         {"BM_WholeFrame/500", "BM_WholeFrame/0",
          "BM_WholeFrame: 500 extra animated objects cost %.2fx the plain showcase"}});
}
