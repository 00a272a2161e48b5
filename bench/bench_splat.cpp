// The splat game during play, with the play time made endless so the lanes keep cycling.
// Per frame: the scene's update (the game controller with every lane, HUD piece and the end
// screen's manager, as the scene starter drives it) and a whole frame without drawing. Two
// lane set-ups: the shipped spacing, and full pools (spacing 0: each lane sends a sweet on
// every frame one is idle, so four or five of its five are in flight). Besides the mean, each
// run reports the median frame ("median_us"), the sweets in flight and allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "FrameTimes.h"
#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "quendle/cubbina/CBSplatGame.h"
#include "yamble/arcade/YArcShootObjectContainer.h"

namespace {

using Quendle::Cubbina::CBSplatGame;
using Yamble::ArcadeShooting::YArcShootObjectContainer;

constexpr int kSettleFrames = 600;             // the countdown, then the lanes fill
constexpr int kWarmFrames = 120;               // pools and caches warm up

struct Splat {
    std::unique_ptr<Engine::Runtime> rt;
    CBSplatGame* game = nullptr;
    std::vector<YArcShootObjectContainer*> lanes;

    std::size_t InFlight() const {
        std::size_t n = 0;
        for (const YArcShootObjectContainer* lane : lanes) n += lane->ActiveObjects().size();
        return n;
    }
};

Splat SplatInPlay(bool fullPools) {
    Splat s;
    s.rt = Bench::HeadlessRuntime();
    s.rt->scenes.LoadScene("GameArcadeSplat");
    s.rt->Frame(s.rt->settings.fixedDelta);  // the scene is built at the end of this frame
    Engine::Scene& scene = s.rt->scenes.Active();
    if (Engine::SceneObject* game = scene.Find("Game")) s.game = game->GetComponent<CBSplatGame>();
    if (Engine::SceneObject* lanes = scene.Find("Canvas/Lanes"))
        s.lanes = lanes->GetComponentsInChildren<YArcShootObjectContainer>();
    if (!s.game || s.lanes.size() != 3) return s;
    s.game->playTimeSec = 1e9f;
    if (fullPools)
        for (YArcShootObjectContainer* lane : s.lanes) lane->distanceAppearance = 0;
    for (int i = 0; i < kSettleFrames; ++i) s.rt->Frame(s.rt->settings.fixedDelta);
    return s;
}

// Warms `frame` up, then times it frame by frame; the sweets in flight are averaged.
template <class F>
void Measure(benchmark::State& state, const Splat& s, F frame) {
    Bench::FrameTimes times(kWarmFrames);
    double inFlight = 0;
    long frames = 0;
    auto timed = [&] {
        times.Time(frame);
        inFlight += double(s.InFlight());
        ++frames;
    };
    Bench::MeasureFrames(state, timed, times, kWarmFrames);
    times.ReportMedian(state);
    state.counters["in_flight"] = frames > 0 ? inFlight / double(frames) : 0;
}

bool Ready(benchmark::State& state, const Splat& s) {
    if (s.game && s.game->IsPlaying() && s.lanes.size() == 3) return true;
    state.SkipWithError("the splat scene is not playing with three lanes");
    return false;
}

// The game controller's update: lanes, sweets, HUD, countdown, splash, pause, end screen.
void BM_SplatUpdate(benchmark::State& state) {
    const Splat s = SplatInPlay(state.range(0) != 0);
    if (!Ready(state, s)) return;
    const float dt = s.rt->settings.fixedDelta;
    Measure(state, s, [&] { s.game->UpdateSceneController(dt); });
}

// A whole frame without drawing: input dispatch, systems, controllers, particles, audio.
void BM_SplatFrame(benchmark::State& state) {
    const Splat s = SplatInPlay(state.range(0) != 0);
    if (!Ready(state, s)) return;
    Measure(state, s, [&] { Bench::UpdateFrame(*s.rt); });
}

BENCHMARK(BM_SplatUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SplatFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_SplatUpdate/1", "BM_SplatUpdate/0",
          "full pools: the scene's update takes %.2fx that with the shipped spacing"},
         {"BM_SplatUpdate/1", "BM_SplatFrame/1",
          "full pools: the scene's update is %.2fx of the whole frame without drawing"}});
}
