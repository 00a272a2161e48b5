// The showcase with extra animated objects: update and offscreen render cost per frame, and
// allocations per frame in steady state. The plain showcase (0 extra) is the baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include <filesystem>
#include <memory>

#include "AllocCounter.h"
#include "app/Register.h"
#include "app/showcase/Spin.h"
#include "engine/audio/AudioSource.h"
#include "engine/app/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Clone.h"
#include "engine/ui/Image.h"

namespace {

std::unique_ptr<Engine::Runtime> Showcase(int extra) {
    App::RegisterAllComponents();
    Engine::Settings s;
    s.headless = true;
    s.contentDir = "content";
    s.dataDir = (std::filesystem::temp_directory_path() / "dunkora-bench").string();
    auto rt = std::make_unique<Engine::Runtime>(s);
    rt->log.SetEcho(false);
    rt->scenes.LoadScene("Showcase");
    rt->Frame(s.fixedDelta);
    Engine::SceneObject* canvas = rt->scenes.Active().Find("Canvas");
    const Engine::SceneObject* nest = canvas->Find("Nest");
    for (int i = 0; i < extra; ++i) {
        Engine::SceneObject& copy = Engine::Instantiate(*nest, canvas);
        copy.rect.anchoredPosition = {float(i % 25) * 44 - 530, float(i / 25) * 28 - 280};
        copy.rect.localScale = {0.25f, 0.2f, 1};
        auto& spin = copy.AddComponent<App::Showcase::Spin>();
        spin.degreesPerSecond = 30 + float(i % 7) * 10;
        spin.pulse = 0.1f;
    }
    for (int i = 0; i < 60; ++i) rt->Frame(s.fixedDelta);  // warm caches and pools
    return rt;
}

void Report(benchmark::State& state, long allocs) {
    state.counters["allocs_per_frame"] = double(allocs) / double(state.iterations());
}

void BM_Update(benchmark::State& state) {
    auto rt = Showcase(int(state.range(0)));
    const float dt = rt->settings.fixedDelta;
    const std::vector<Engine::PointerInput> none;
    long before = Bench::AllocationCount();
    for (auto _ : state) {
        rt->events.Dispatch(none, rt->scenes);
        rt->scenes.UpdateSelfUpdating(dt);
        rt->Audio().Update(dt);
        rt->scenes.EndFrame();
    }
    Report(state, Bench::AllocationCount() - before);
}

void BM_Render(benchmark::State& state) {
    auto rt = Showcase(int(state.range(0)));
    auto& device = rt->GetBackend().Device();
    double t = 0;
    long before = Bench::AllocationCount();
    for (auto _ : state) {
        rt->renderer.Render(device, rt->scenes, t += rt->settings.fixedDelta);
        device.Flush();
    }
    Report(state, Bench::AllocationCount() - before);
}

void BM_WholeFrame(benchmark::State& state) {
    auto rt = Showcase(int(state.range(0)));
    long before = Bench::AllocationCount();
    for (auto _ : state) rt->Frame(rt->settings.fixedDelta);
    Report(state, Bench::AllocationCount() - before);
}

}  // namespace

BENCHMARK(BM_Update)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Render)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
// Prints, after the table, each benchmark with 500 extra objects against its plain baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* name : {"BM_Update", "BM_Render", "BM_WholeFrame"}) {
            auto base = m_times.find(std::string(name) + "/0");
            auto load = m_times.find(std::string(name) + "/500");
            if (base == m_times.end() || load == m_times.end() || base->second <= 0) continue;
            std::printf("%s: 500 extra animated objects cost %.2fx the plain showcase\n", name,
                        load->second / base->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
