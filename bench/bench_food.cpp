// The food test scene: the whole scene's update cost per frame against the 1.67 ms that is a
// tenth of a 60 fps frame, and allocations per frame while a page waits for the player
// (nothing is being created). Arg: the page on screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "yamble/food/YFGameController.h"

namespace {

constexpr double kTenthOfAFrame = 1.0 / 600.0;  // seconds

std::unique_ptr<Engine::Runtime> FoodTest(int page) {
    auto rt = Bench::HeadlessRuntime();
    const Engine::Settings& s = rt->settings;
    rt->scenes.LoadScene("FoodTest");
    rt->Frame(s.fixedDelta);
    rt->Frame(s.fixedDelta);  // the starter sets the controller up
    if (page > 0) {
        auto* gc = rt->scenes.Active().Find("Game")->GetComponent<Yamble::Food::YFGameController>();
        if (gc) gc->ToPage(page);
    }
    // The page fades in, its first piece slides in, pools and caches warm up.
    for (int i = 0; i < 180; ++i) rt->Frame(s.fixedDelta);
    return rt;
}

void BM_FoodUpdate(benchmark::State& state) {
    auto rt = FoodTest(int(state.range(0)));
    long before = Bench::AllocationCount();
    for (auto _ : state) Bench::UpdateFrame(*rt);
    Bench::ReportAllocsPerFrame(state, Bench::AllocationCount() - before);
    // Time per frame over the budget: below 1 fits into a tenth of a 60 fps frame.
    state.counters["of_tenth_frame"] =
        benchmark::Counter(double(state.iterations()) * kTenthOfAFrame,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FoodUpdate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(argc, argv,
                                {{"BM_FoodUpdate/1", "BM_FoodUpdate/0",
                                  "BM_FoodUpdate: the pan page costs %.2fx the mixing page"},
                                 {"BM_FoodUpdate/2", "BM_FoodUpdate/0",
                                  "BM_FoodUpdate: the final page costs %.2fx the mixing page"}});
}
