// Wrapping a long text: our rasteriser against SDL_ttf's own wrapping, each at 2,000 and
// 8,000 characters. Four times the text should cost about four times as much; SDL_ttf's
// wrapper, which measures the whole rest of the text for every line, grows with the square.
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "BenchReport.h"
#include "engine/backend/sdl/TextRaster.h"

namespace {

constexpr int kWrap = 300;
constexpr int kLimit = 1 << 15;  // tall enough to keep every line of both lengths
constexpr SDL_Color kWhite{255, 255, 255, 255};

TTF_Font* Font() {
    static TTF_Font* font = [] {
        if (!TTF_WasInit()) TTF_Init();
        return TTF_OpenFont("content/fonts/body.ttf", 28);
    }();
    return font;
}

std::string Words(int length) {
    std::string s;
    while (int(s.size()) < length) s += "dough ";
    s.resize(std::size_t(length));
    return s;
}

void BM_Wrap(benchmark::State& state) {
    const std::string text = Words(int(state.range(0)));
    if (!Font()) return state.SkipWithError("no font: run from the repository root");
    for (auto _ : state)
        SDL_FreeSurface(Engine::RenderWrappedText(Font(), text, kWhite, kWrap, 0, kLimit));
}

void BM_SdlTtfWrap(benchmark::State& state) {
    const std::string text = Words(int(state.range(0)));
    if (!Font()) return state.SkipWithError("no font: run from the repository root");
    for (auto _ : state)
        SDL_FreeSurface(TTF_RenderUTF8_Blended_Wrapped(Font(), text.c_str(), kWhite, kWrap));
}

}  // namespace

BENCHMARK(BM_Wrap)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlTtfWrap)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_Wrap/8000", "BM_Wrap/2000", "BM_Wrap: four times the text costs %.2fx"},
         {"BM_SdlTtfWrap/8000", "BM_SdlTtfWrap/2000",
          "BM_SdlTtfWrap: four times the text costs %.2fx with SDL_ttf's own wrapping"},
         {"BM_SdlTtfWrap/8000", "BM_Wrap/8000",
          "BM_Wrap: SDL_ttf's own wrapping of 8,000 characters costs %.2fx ours"}});
}
