// Picture decoding: every sprite under content/sprites decoded from bytes in memory to RGBA
// pixels, by our codec (libspng, strict checks and size limits) next to the path it replaced
// (SDL_image over libpng, then a conversion to RGBA), which lives on only here, as the
// baseline. Run from the repository root.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "engine/platform/FileText.h"
#include "engine/resources/ImageCodec.h"

namespace {

namespace fs = std::filesystem;

// The sprite files' bytes, read once, in path order.
const std::vector<std::string>& SpriteFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<fs::path> paths;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator("content/sprites", ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".png") paths.push_back(it->path());
        std::sort(paths.begin(), paths.end());
        std::vector<std::string> bytes;
        for (const fs::path& p : paths) bytes.push_back(Engine::ReadWholeFile(p).value_or(""));
        return bytes;
    }();
    return files;
}

// The replaced path: decode with SDL_image, convert the surface to RGBA, copy the rows out.
bool DecodeWithSdlImage(const std::string& bytes, Engine::Texture& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t row = std::size_t(rgba->w) * 4;
    out.rgba.resize(row * std::size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + row * std::size_t(y),
                    static_cast<const unsigned char*>(rgba->pixels) +
                        std::size_t(y) * std::size_t(rgba->pitch),
                    row);
    SDL_FreeSurface(rgba);
    return true;
}

bool DecodeWithCodec(const std::string& bytes, Engine::Texture& out) {
    std::string error;
    return Engine::DecodeImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()},
                               out, error);
}

template <bool (*Decode)(const std::string&, Engine::Texture&)>
void DecodeAll(benchmark::State& state) {
    const auto& files = SpriteFiles();
    if (files.empty()) return state.SkipWithError("no sprites: run from the repository root");
    std::size_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& bytes : files) {
            Engine::Texture texture;
            if (!Decode(bytes, texture)) return state.SkipWithError("a sprite did not decode");
            pixels += texture.rgba.size() / 4;
            benchmark::DoNotOptimize(texture.rgba.data());
        }
    }
    state.counters["sprites"] = double(files.size());
    state.counters["megapixels"] = double(pixels) / 1e6;
}

void BM_DecodeSpritesSdlImage(benchmark::State& state) {
    DecodeAll<DecodeWithSdlImage>(state);
}
void BM_DecodeSpritesCodec(benchmark::State& state) {
    DecodeAll<DecodeWithCodec>(state);
}

}  // namespace

BENCHMARK(BM_DecodeSpritesSdlImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSpritesCodec)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    IMG_Init(IMG_INIT_PNG);
    const int result = Bench::RunWithRatios(
        argc, argv,
        {{"BM_DecodeSpritesCodec", "BM_DecodeSpritesSdlImage",
          "BM_DecodeSpritesCodec: the sprite set decodes in %.2fx the time of SDL_image"}});
    IMG_Quit();
    return result;
}
