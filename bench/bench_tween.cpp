// Cost of one tween step: 10,000 running CTweenMove tweens on UI rects against tweeny moving
// 10,000 2D points, in the same binary. A running tween must allocate nothing per frame.
// clang-format off
#include <cstdint>  // tweeny's headers use the fixed-width types without including this
#include <tweeny/tweeny.h>
// clang-format on

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "engine/scene/SceneObject.h"
#include "yamble/tween/core/CTweenMove.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kDt = 0.016f;
constexpr int kDtMs = 16;

using Yamble::Tween::CTweenMove;
using Yamble::Tween::LoopData;

struct Point {
    float x = 0, y = 0;
};

// Per frame: the allocation count, and the cost of one tween step (inverted rate: seconds
// per step, shown with an SI prefix).
void Report(benchmark::State& state, long allocs) {
    Bench::ReportAllocsPerFrame(state, allocs);
    state.counters["per_tween_step"] =
        benchmark::Counter(double(kTweens) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 10,000 UI rects under one canvas, each moving towards its own point; with a loop, back and
// forth for ever, so step changes and repetitions are part of the steady state too.
struct MovingRects {
    MovingRects(float duration, LoopData loop) {
        for (int i = 0; i < kTweens; ++i) {
            Engine::SceneObject& rect = canvas.CreateChild("Rect" + std::to_string(i));
            const Engine::Vec2 to{float(i % 100) * 10, float(i / 100) * 6};
            auto& tween = tweens.emplace_back(std::make_unique<CTweenMove>(
                "move", Yamble::Tween::TargetType::UIRect, rect,
                Yamble::Tween::MakeSteps(
                    {Yamble::Tween::MoveData(to, duration, Yamble::Tween::TweenType::To,
                                             Yamble::Tween::Easing::OutQuad, 0)}),
                loop));
            tween->Play();
        }
        for (int i = 0; i < 60; ++i) Frame();  // past every delay; buffers at their size
    }
    void Frame() {
        for (auto& tween : tweens) tween->UpdateTween(kDt);
    }

    Engine::SceneObject canvas{"Canvas"};
    std::vector<std::unique_ptr<CTweenMove>> tweens;
};

void BM_CTweenMove(benchmark::State& state) {
    MovingRects rects(1000, LoopData());
    const long before = Bench::AllocationCount();
    for (auto _ : state) rects.Frame();
    Report(state, Bench::AllocationCount() - before);
    benchmark::DoNotOptimize(rects.canvas.Child(0)->rect.anchoredPosition);
}

void BM_CTweenMoveYoyo(benchmark::State& state) {
    MovingRects rects(0.25f, LoopData(-1, Yamble::Tween::Loop::Yoyo));
    const long before = Bench::AllocationCount();
    for (auto _ : state) rects.Frame();
    Report(state, Bench::AllocationCount() - before);
    benchmark::DoNotOptimize(rects.canvas.Child(0)->rect.anchoredPosition);
}

void BM_Tweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float, float>> tweens;
    std::vector<Point> points(kTweens);
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(tweeny::from(0.0f, 0.0f)
                             .to(float(i % 100) * 10, float(i / 100) * 6)
                             .during(1000 * 1000)
                             .via(tweeny::easing::quadraticOut));
    }
    const auto frame = [&] {
        for (int i = 0; i < kTweens; ++i) {
            const std::array<float, 2>& v = tweens[std::size_t(i)].step(kDtMs);
            points[std::size_t(i)] = {v[0], v[1]};
        }
    };
    for (int i = 0; i < 60; ++i) frame();
    const long before = Bench::AllocationCount();
    for (auto _ : state) frame();
    Report(state, Bench::AllocationCount() - before);
    benchmark::DoNotOptimize(points.data());
}

}  // namespace

BENCHMARK(BM_Tweeny)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CTweenMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CTweenMoveYoyo)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_CTweenMove", "BM_Tweeny", "BM_CTweenMove: %.2fx the tweeny baseline per tween step"},
         {"BM_CTweenMoveYoyo", "BM_Tweeny",
          "BM_CTweenMoveYoyo: %.2fx the tweeny baseline per tween step"}});
}
