// The promotion at start, against a loopback server holding a catalogue of six groups and
// 60 pictures (icons 128 x 128 PNG, pictures 700 x 330 JPEG): the time until the last group
// is announced while frames run back to back, next to the curl tool fetching the same 61
// files in one process (the baseline); the longest time one frame spends in network work;
// the same for a start with every picture cached; and allocations of a frame with nothing in
// flight. Run from the repository root.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchReport.h"
#include "HeadlessRun.h"
#include "engine/platform/FileText.h"
#include "engine/resources/ImageCodec.h"
#include "quendle/promo/QDPromoSystem.h"
#include "tests/support/LoopbackServer.h"
#include "yamble/core/NoxEngine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kGroups = 6, kAppsPerGroup = 5;

std::string Encoded(int w, int h, bool png) {
    Engine::Texture t{w, h, std::vector<unsigned char>(std::size_t(w) * h * 4)};
    for (std::size_t i = 0; i < t.rgba.size(); ++i)  // smooth shapes with a little grain
        t.rgba[i] = static_cast<unsigned char>((i / 4 % w) * 255 / w + (i * 7919 % 13));
    std::vector<unsigned char> bytes;
    std::string error;
    if (!(png ? Engine::EncodePng(t, bytes, error) : Engine::EncodeJpeg(t, bytes, error)))
        return {};
    return {bytes.begin(), bytes.end()};
}

// The server's files by path, made once.
struct PromoFiles {
    PromoFiles() {
        const std::string icon = Encoded(128, 128, true), thumb = Encoded(700, 330, false);
        nlohmann::json groups = nlohmann::json::array();
        for (int g = 0; g < kGroups; ++g) {
            nlohmann::json units = nlohmann::json::array();
            for (int a = 0; a < kAppsPerGroup; ++a) {
                const std::string app = "app" + std::to_string(g * kAppsPerGroup + a);
                files["/img/" + app + "/icon-" + app + ".png"] = icon;
                files["/img/" + app + "/thumb-" + app + ".jpg"] = thumb;
                units.push_back({{"id", app},
                                 {"title", app},
                                 {"priority", a},
                                 {"googleUrl", "https://store.example/" + app},
                                 {"images",
                                  {{{"id", app + "/icon-" + app + ".png"}, {"type", "icon"}},
                                   {{"id", app + "/thumb-" + app + ".jpg"}, {"type", "thumb"}}}}});
            }
            groups.push_back({{"id", "group" + std::to_string(g)}, {"units", units}});
        }
        catalogue = {{"baseUrl", server.Url("/img")}, {"groups", groups}};
        files["/app/cp.json"] = catalogue.dump();
        server.server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            const auto it = files.find(req.path);
            if (it == files.end()) return void(res.status = 404);
            res.set_content(it->second, "application/octet-stream");
        });
    }

    std::map<std::string, std::string> files;
    nlohmann::json catalogue;
    TestSupport::LoopbackServer server;  // stops first: its handler reads the files
};

PromoFiles& Files() {
    static PromoFiles files;
    return files;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One run of the app: the shipped engine object with the loopback server in its settings.
struct PromoStart {
    explicit PromoStart(bool keepCache) {
        rt = Bench::HeadlessRuntime();
        if (!keepCache)
            for (std::error_code ec; const auto& e : fs::directory_iterator(rt->data.Root(), ec))
                if (e.path().filename().string().starts_with("0_")) fs::remove(e.path());
        nlohmann::json settings =
            nlohmann::json::parse(Engine::ReadWholeFile("content/settings.json").value_or("{}"));
        settings["promo"].update({{"baseUrl", Files().server.Url("/")}, {"appId", "app"}});
        rt->buildSettings.SetText(settings.dump());
    }
    Quendle::Promo::QDPromoSystem* System() const {
        auto* engine = Yamble::Core::NoxEngine::Instance();
        return engine ? engine->GetSystem<Quendle::Promo::QDPromoSystem>(false) : nullptr;
    }
    // Starts the app and runs frames until the last group is announced.
    bool Run() {
        const auto start = Clock::now();
        rt->scenes.LoadSceneFromText(
            "Menu", R"({ "format": 1, "objects": [{ "template": "objects/Engine" }] })");
        auto* system = System();
        if (!system) return false;
        int announced = 0;
        system->OnGroupDownloaded.Add([&](auto&) { ++announced; });
        loadMs = Ms(Clock::now() - start);
        const auto until = Clock::now() + std::chrono::seconds(30);
        const auto begin = Clock::now();
        while (announced < kGroups && Clock::now() < until) Frame();
        doneMs = Ms(Clock::now() - begin);
        return announced == kGroups;
    }
    // A frame's work (updates, the promotion system among them) and the HTTP poll, timed.
    void Frame() {
        const auto t0 = Clock::now();
        Bench::UpdateFrame(*rt);
        const auto t1 = Clock::now();
        rt->http.Poll();
        const auto t2 = Clock::now();
        maxPollMs = std::max(maxPollMs, Ms(t2 - t1));
        maxFrameMs = std::max(maxFrameMs, Ms(t2 - t0));
        slowFrames += Ms(t2 - t0) > 1;
        ++frames;
    }

    std::unique_ptr<Engine::Runtime> rt;
    double loadMs = 0, doneMs = 0, maxPollMs = 0, maxFrameMs = 0;
    int frames = 0, slowFrames = 0;  // slow: over 1 ms
};

// The longest poll and frame of all starts; frames per start, and those over 1 ms (on a
// loaded machine mostly the scheduler's doing: compare with BM_IdleFrame's).
void Report(benchmark::State& state, double maxPoll, double maxFrame, double frames, double slow) {
    state.counters["max_poll_ms"] = maxPoll;
    state.counters["max_frame_ms"] = maxFrame;
    state.counters["frames_to_done"] = frames / double(state.iterations());
    state.counters["frames_over_1ms"] = slow / double(state.iterations());
}

// Arg 0: an empty cache (61 requests); 1: every picture cached (the catalogue only).
void BM_PromoStart(benchmark::State& state) {
    Files();
    if (state.range(0) == 1 && !PromoStart(false).Run()) return state.SkipWithError("no start");
    double maxPoll = 0, maxFrame = 0, frames = 0, slow = 0;
    for (auto _ : state) {
        PromoStart run(state.range(0) == 1);
        if (!run.Run()) return state.SkipWithError("not every group was announced");
        state.SetIterationTime(run.doneMs / 1e3);
        maxPoll = std::max(maxPoll, run.maxPollMs);
        maxFrame = std::max(maxFrame, run.maxFrameMs);
        frames += run.frames;
        slow += run.slowFrames;
    }
    Report(state, maxPoll, maxFrame, frames, slow);
}

// The baseline: the curl tool fetching the same 61 files, one process, one connection.
void BM_CurlTool(benchmark::State& state) {
    std::string command = "curl -s --fail";
    command += " -o /dev/null " + Files().server.Url("/app/cp.json");
    for (const auto& [path, body] : Files().files)
        if (path.starts_with("/img/")) command += " -o /dev/null " + Files().server.Url(path);
    for (auto _ : state) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) return state.SkipWithError("curl failed");
        state.SetIterationTime(Ms(Clock::now() - start) / 1e3);
    }
}

// A frame once the promotion is done: nothing in flight, nothing allocated.
void BM_IdleFrame(benchmark::State& state) {
    PromoStart run(true);
    if (!run.Run()) return state.SkipWithError("no start");
    for (int i = 0; i < 60; ++i) run.Frame();
    const long before = Bench::AllocationCount();
    double maxFrame = 0, slow = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Bench::UpdateFrame(*run.rt);
        run.rt->http.Poll();
        const double ms = Ms(Clock::now() - start);
        maxFrame = std::max(maxFrame, ms);
        slow += ms > 1;
    }
    Bench::ReportAllocsPerFrame(state, Bench::AllocationCount() - before);
    state.counters["max_frame_ms"] = maxFrame;
    state.counters["frames_over_1ms_per_100k"] = slow * 1e5 / double(state.iterations());
    state.counters["in_flight"] = double(run.rt->http.InFlight());
}

}  // namespace

BENCHMARK(BM_PromoStart)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlTool)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(
        argc, argv,
        {{"BM_PromoStart/0/iterations:10/manual_time", "BM_CurlTool/iterations:10/manual_time",
          "BM_PromoStart: the promotion's 61 downloads take %.2fx the "
          "curl tool's"}});
}
