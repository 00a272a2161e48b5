// The donut game scene, one set of runs per page (by page index, so every page the scene
// holds is measured as it lands): the page's own update per frame (its pieces driven as the
// controller drives them), the whole scene's update per frame and its offscreen render, each
// with the page on screen in steady state (the decorating page with a dressed and bitten
// donut). Besides the mean, each run reports the median
// frame ("median_us") and allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "FrameTimes.h"
#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scene.h"
#include "quendle/food/Extensions.h"
#include "quendle/food/Flavors.h"
#include "quendle/food/QDFinalDonut.h"
#include "yamble/food/IGameElement.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGamePageBase.h"

namespace {

using Yamble::Food::IGameElement;
using Yamble::Food::YFGameController;

// The richest recipe: seven ingredients and a flavouring step.
constexpr const char* kFlavor = "chocolate";
constexpr int kSettleFrames = 120;             // the page fades in and starts its stage
constexpr int kWarmFrames = 120;               // pools and caches warm up

struct Game {
    std::unique_ptr<Engine::Runtime> rt;
    YFGameController* gc = nullptr;
};

// On the decorating page the donut gets one of each kind of decoration and a bite before it
// is measured, so what is timed is a dressed donut, not a plain one.
void DressDonut(Game& g) {
    auto* donut = g.gc->CurPage()->Object().GetComponentInChildren<Quendle::Food::QDFinalDonut>();
    if (!donut) return;
    using Quendle::Food::Extensions::GetSpriteFromFolder;
    donut->SetGlaze("_1");
    donut->SetSprinkle("_2");
    donut->AddDecor(GetSpriteFromFolder("sprites/game/decor/candies", "_1", false));
    donut->AddDecor(GetSpriteFromFolder("sprites/game/decor/fruits", "_3", false));
    donut->SetUniqueDecor("uni_eyes", "_1");
    donut->SetUniqueDecor("uni_mouth", "_2");
    donut->CanBite.Next(true);
    donut->Bite(donut->Object().rect.Position());
    for (int i = 0; i < kSettleFrames; ++i) g.rt->Frame(g.rt->settings.fixedDelta);
}

Game GameAtPage(int page) {
    Game g{Bench::HeadlessRuntime()};
    Quendle::Food::Flavors::SelectOnFirstScene(*g.rt, kFlavor);
    g.rt->scenes.LoadScene("Game");
    g.rt->Frame(g.rt->settings.fixedDelta);
    g.rt->Frame(g.rt->settings.fixedDelta);  // the starter sets the controllers up
    if (Engine::SceneObject* game = g.rt->scenes.Active().Find("Game"))
        g.gc = game->GetComponent<YFGameController>();
    if (!g.gc) return g;
    g.gc->ToPage(page);
    for (int i = 0; i < kSettleFrames; ++i) g.rt->Frame(g.rt->settings.fixedDelta);
    DressDonut(g);
    return g;
}

// Warms `frame` up, then times it frame by frame: mean, median, allocations per frame.
template <class F>
void Measure(benchmark::State& state, F frame) {
    Bench::FrameTimes times(kWarmFrames);
    auto timed = [&] { times.Time(frame); };
    Bench::MeasureFrames(state, timed, times, kWarmFrames);
    times.ReportMedian(state);
}

bool OnPage(benchmark::State& state, const Game& g, int page) {
    if (g.gc && g.gc->CurPageIndex() == page && g.gc->CurPage()) {
        state.SetLabel(g.gc->CurPage()->id);
        return true;
    }
    state.SkipWithError("the game scene does not reach this page");
    return false;
}

// The pieces below the page, in hierarchy order, advanced as the controller advances them;
// the rest of the scene stands still.
void BM_PageUpdate(benchmark::State& state) {
    const int page = int(state.range(0));
    Game g = GameAtPage(page);
    if (!OnPage(state, g, page)) return;
    const std::vector<IGameElement*> pieces =
        g.gc->CurPage()->Object().GetComponentsInChildren<IGameElement>(true);
    const float dt = g.rt->settings.fixedDelta;
    Measure(state, [&] {
        for (IGameElement* piece : pieces) piece->UpdateGameElement(dt);
    });
}

// A whole frame without drawing: input dispatch, systems, controllers, particles, audio.
void BM_SceneUpdate(benchmark::State& state) {
    const int page = int(state.range(0));
    Game g = GameAtPage(page);
    if (!OnPage(state, g, page)) return;
    Measure(state, [&] { Bench::UpdateFrame(*g.rt); });
}

void BM_SceneRender(benchmark::State& state) {
    const int page = int(state.range(0));
    Game g = GameAtPage(page);
    if (!OnPage(state, g, page)) return;
    auto& device = g.rt->GetBackend().Device();
    double t = 0;
    Measure(state, [&] {
        g.rt->renderer.Render(device, g.rt->scenes, t += g.rt->settings.fixedDelta);
        device.Flush();
    });
}

struct Run {
    const char* name;
    void (*fn)(benchmark::State&);
};
constexpr Run kRuns[] = {{"BM_PageUpdate", BM_PageUpdate},
                         {"BM_SceneUpdate", BM_SceneUpdate},
                         {"BM_SceneRender", BM_SceneRender}};

int PageCount() {
    Game g = GameAtPage(0);
    return g.gc ? g.gc->PageCount() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int pages = PageCount();
    if (pages == 0) std::fprintf(stderr, "bench_game: the game scene has no pages\n");
    std::deque<std::string> texts;  // the ratios point into it, and a deque never moves them
    auto text = [&](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<Bench::Ratio> ratios;
    for (int page = 0; page < pages; ++page) {
        for (const Run& run : kRuns)
            benchmark::RegisterBenchmark(run.name, run.fn)
                ->Arg(page)
                ->Unit(benchmark::kMicrosecond);
        const std::string index = std::to_string(page);
        ratios.push_back(
            {text("BM_PageUpdate/" + index), text("BM_SceneUpdate/" + index),
             text("page " + index + ": its own pieces take %.2fx of the scene's update")});
        if (page > 0)
            ratios.push_back(
                {text("BM_SceneRender/" + index), "BM_SceneRender/0",
                 text("page " + index + ": the scene's render costs %.2fx that of page 0")});
    }
    return Bench::RunWithRatios(argc, argv, std::move(ratios));
}
