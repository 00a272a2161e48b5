// The whole app played for a long time in this process, by the script tests/soak/make_soak.py
// writes, with the app's fixed frame delta, so an hour of game time takes minutes. Reported:
// - per scene, each frame's update time (p50, p99, p99.9, max) and the frame loop's allocations
//   (not the picture decoders'), apart for the frames that change scene (the switch and the
//   frame after it, where the controllers set up) and the steady ones (every other frame,
//   input included);
// - the steady frames that allocated, by script command, the most first, and per scene the
//   longest run of consecutive frames that allocated (a per-frame allocation shows as a long
//   run; starting an animation or handling a tap, as single frames);
// - resident memory (VmRSS) and the heap in use at the end of each round (the menu, back from
//   the splat game), and their growth per ten rounds after the second;
// - the script's failures and every error-log line.
// - the frames over a quarter of a 60 Hz frame, by script command.
// Headless runs draw only for the script's screenshots; those are taken outside the timed
// frame, in a scratch folder with the saved data (removed at the end). Run from the repository
// root:
//   build/release/bench/bench_soak SCRIPT [--size WxH] [--promo-url URL]
// (the ads are on; --promo-url plays against a promotion server, e.g. tests/soak/promo_faults.py).
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AllocCounter.h"
#include "app/Register.h"
#include "engine/app/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "quendle/common/SettingKeys.h"
#include "yamble/utils/AppSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frame times in bins 2% wide from 0.1 us: constant memory however long the run, so the
// measure does not add to the memory it measures.
class Histogram {
  public:
    void Add(double us) {
        const double x = us <= kLow ? 0 : std::log(us / kLow) / std::log(kStep);
        ++m_bins[std::min(std::size_t(x), m_bins.size() - 1)];
        ++m_count;
        m_max = std::max(m_max, us);
    }
    double Percentile(double p) const {
        const double want = p * double(m_count);
        double seen = 0;
        for (std::size_t i = 0; i < m_bins.size(); ++i)
            if ((seen += double(m_bins[i])) >= want) return kLow * std::pow(kStep, double(i) + 0.5);
        return m_max;
    }
    long Count() const { return m_count; }
    double Max() const { return m_max; }

  private:
    static constexpr double kLow = 0.1, kStep = 1.02;
    std::array<long, 1400> m_bins{};
    long m_count = 0;
    double m_max = 0;
};

struct Part {
    Histogram times;
    long allocs = 0, allocFrames = 0;
    int run = 0, longestRun = 0;  // consecutive frames that allocated
    int maxLine = 0;              // the script line of the slowest frame
    void Add(double us, long n, int line) {
        if (us >= times.Max()) maxLine = line;
        times.Add(us);
        allocs += n;
        allocFrames += n > 0;
        run = n > 0 ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
};

struct SceneStats {
    Part steady, change;
};

struct Options {
    std::string script;
    std::string promoUrl;  // the promotion server; none when empty
    int width = 1136, height = 640;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (std::strcmp(argv[i], "--promo-url") == 0 && i + 1 < argc) {
            o.promoUrl = argv[++i];
        } else if (o.script.empty()) {
            o.script = argv[i];
        } else {
            return false;
        }
    }
    return !o.script.empty();
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines{""};  // script lines count from 1
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A figure of /proc/self/status in MB: "VmRSS" now, "VmHWM" the peak.
double StatusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
}

// Allocated and not freed: the small blocks and the large ones malloc maps on their own.
double HeapInUseMb() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

std::unique_ptr<Engine::Runtime> StartApp(const Options& o) {
    App::RegisterAllComponents();
    Engine::Settings s;
    s.headless = true;
    s.contentDir = std::filesystem::absolute("content").string();
    s.dataDir =
        (std::filesystem::temp_directory_path() / ("dunkora-soak-" + std::to_string(::getpid())))
            .string();
    std::filesystem::remove_all(s.dataDir);
    s.windowWidth = o.width;
    s.windowHeight = o.height;
    auto rt = std::make_unique<Engine::Runtime>(s);
    rt->log.SetEcho(false);
    Yamble::Core::AppSettings::InitFromSettings(rt->settings);
    if (!o.promoUrl.empty())
        rt->buildSettings.Override(Quendle::SettingKeys::kPromoBaseUrl, o.promoUrl);
    Quendle::SettingKeys::ReadAll();
    return rt;
}

// Least-squares slope of ys over their index, from `from` on.
double Slope(const std::vector<double>& ys, std::size_t from) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = double(ys.size() - from);
    for (std::size_t i = from; i < ys.size(); ++i) {
        const double x = double(i);
        sx += x, sy += ys[i], sxx += x * x, sxy += x * ys[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void PrintSeries(const char* what, const std::vector<double>& ys) {
    std::printf("\n%s at the end of each round (MB):", what);
    for (std::size_t i = 0; i < ys.size(); ++i)
        std::printf("%s%.1f", i % 10 == 0 ? "\n  " : " ", ys[i]);
    std::printf("\n");
    if (ys.size() < 4) return;
    std::printf("growth after round 2: %.3f MB per 10 rounds (fit), %.1f -> %.1f MB\n",
                Slope(ys, 1) * 10, ys[1], ys.back());
}

// The whole run: each frame timed and counted, by scene, until the script ends.
class Soak {
  public:
    Soak(Engine::Runtime& rt, const std::string& path)
        : m_rt(rt),
          m_script(Engine::ScriptPlayer::FromFile(path, rt.log)),
          m_text(ReadLines(path)) {
        rt.scenes.OnSceneLoaded.Add(m_listening, [this](Engine::Scene& s) { OnLoaded(s); });
    }
    bool Run();
    void Print(double wall) const;
    bool Failed() const { return m_script.Failed() || !m_rt.log.Errors().empty(); }

  private:
    // A headless run has no fade-in time for the pictures of the coming scene to decode in:
    // while they do, frames are paced as a 60 Hz display paces them (outside the timing).
    static constexpr auto kDisplayFrame = std::chrono::microseconds(16667);
    static constexpr double kSlowUs = 4000;  // a quarter of a 60 Hz frame

    void OnLoaded(Engine::Scene& s) {
        m_loaded = true;
        m_roundEnd = m_roundEnd || (s.Name() == "Menu" && m_previous == "GameArcadeSplat");
        m_previous = s.Name();
    }
    void Frame();
    void PrintAllocating() const;
    void PrintSlow() const;

    Engine::Runtime& m_rt;
    Engine::ScriptPlayer m_script;
    std::vector<std::string> m_text;
    const Engine::Lifetime m_listening;
    std::map<std::string, SceneStats> m_scenes;
    using Where = std::pair<std::string, std::string>;    // the scene, the script command
    std::map<Where, std::pair<long, long>> m_allocating;  // allocations, frames
    std::map<Where, std::pair<long, double>> m_slow;      // frames, the slowest (us)
    std::vector<double> m_rss, m_heap;
    std::string m_previous = "Menu";
    bool m_loaded = false, m_roundEnd = false;
    bool m_settingUp = true;  // the first frame sets the first scene's controllers up
    long m_frames = 0;
};

bool Soak::Run() {
    if (m_script.Failed() || !m_rt.scenes.LoadScene("Menu")) return false;
    m_rt.scenes.EndFrame();
    m_loaded = false;
    while (!m_script.Finished()) Frame();
    return true;
}

void Soak::Frame() {
    const int line = m_script.CurrentLine();
    m_script.Step(m_rt);
    const std::string scene = m_rt.scenes.Active().Name();  // a copy: the frame may unload it
    SceneStats& stats = m_scenes[scene];
    const bool paced = m_rt.resources.Prefetching();
    const long a0 = Bench::ThreadAllocationCount();
    const auto t0 = Clock::now();
    m_rt.Frame(m_rt.settings.fixedDelta);
    const auto t1 = Clock::now();
    const long allocs = Bench::ThreadAllocationCount() - a0;
    const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
    ++m_frames;
    const bool change = m_loaded || m_settingUp;
    (change ? stats.change : stats.steady).Add(us, allocs, line);
    const Where where{change ? scene + " (change)" : scene, m_text[std::size_t(line)]};
    if (allocs > 0 && !change) {
        auto& entry = m_allocating[where];
        entry.first += allocs;
        ++entry.second;
    }
    if (us >= kSlowUs) {
        auto& entry = m_slow[where];
        ++entry.first;
        entry.second = std::max(entry.second, us);
    }
    m_settingUp = m_loaded;
    m_loaded = false;
    if (m_roundEnd) {
        m_rss.push_back(StatusMb("VmRSS"));
        m_heap.push_back(HeapInUseMb());
    }
    m_roundEnd = false;
    if (paced) std::this_thread::sleep_until(t0 + kDisplayFrame);
}

void PrintPart(const std::string& scene, const char* kind, const Part& p) {
    if (p.times.Count() == 0) return;
    std::printf("%-16s %-6s %8ld %7.1f %8.1f %9.1f %9.1f %6d %10ld %9.4f %8ld %5d\n", scene.c_str(),
                kind, p.times.Count(), p.times.Percentile(0.5), p.times.Percentile(0.99),
                p.times.Percentile(0.999), p.times.Max(), p.maxLine, p.allocs,
                double(p.allocs) / double(p.times.Count()), p.allocFrames, p.longestRun);
}

void Soak::PrintAllocating() const {
    std::vector<std::pair<std::pair<long, long>, Where>> worst;
    for (const auto& [where, n] : m_allocating) worst.push_back({n, where});
    std::sort(worst.rbegin(), worst.rend());
    std::printf("\nsteady frames that allocated, by command (allocations, frames):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(worst.size(), 30); ++i)
        std::printf("  %8ld %6ld  %-24s %s\n", worst[i].first.first, worst[i].first.second,
                    worst[i].second.first.c_str(), worst[i].second.second.c_str());
}

void Soak::PrintSlow() const {
    std::vector<std::pair<std::pair<double, long>, Where>> slow;
    for (const auto& [where, n] : m_slow) slow.push_back({{n.second, n.first}, where});
    std::sort(slow.rbegin(), slow.rend());
    std::printf("\nframes over %.0f us, by command (the slowest, frames):\n", kSlowUs);
    for (std::size_t i = 0; i < std::min<std::size_t>(slow.size(), 30); ++i)
        std::printf("  %8.0f %6ld  %-24s %s\n", slow[i].first.first, slow[i].first.second,
                    slow[i].second.first.c_str(), slow[i].second.second.c_str());
}

void Soak::Print(double wall) const {
    std::printf("%ld frames, %.1f s of game time in %.1f s\n\n", m_frames,
                double(m_frames) * double(m_rt.settings.fixedDelta), wall);
    std::printf("%-16s %-6s %8s %7s %8s %9s %9s %6s %10s %9s %8s %5s\n", "scene", "frames", "count",
                "p50_us", "p99_us", "p99.9_us", "max_us", "line", "allocs", "per_frame", "alloc_fr",
                "run");
    for (const auto& [name, s] : m_scenes) {
        PrintPart(name, "steady", s.steady);
        PrintPart(name, "change", s.change);
    }
    PrintAllocating();
    PrintSlow();
    PrintSeries("resident memory (VmRSS)", m_rss);
    PrintSeries("heap in use (malloc)", m_heap);
    std::printf("peak resident memory (VmHWM): %.1f MB\n", StatusMb("VmHWM"));
    std::printf("\nscript failures: %zu, error-log lines: %zu, log lines: %zu\n",
                m_script.Failures().size(), m_rt.log.Errors().size(), m_rt.log.Lines().size());
    for (const std::string& f : m_script.Failures()) std::printf("  %s\n", f.c_str());
    for (const std::string& e : m_rt.log.Errors()) std::printf("  %s\n", e.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: bench_soak SCRIPT [--size WxH] [--promo-url URL]\n");
        return 2;
    }
    auto rt = StartApp(o);
    Soak soak(*rt, std::filesystem::absolute(o.script).string());
    // The script's screenshots land beside the saved data, not in the checkout.
    std::filesystem::create_directories(rt->settings.dataDir);
    std::filesystem::current_path(rt->settings.dataDir);
    const auto started = Clock::now();
    if (!soak.Run()) return 1;
    soak.Print(std::chrono::duration<double>(Clock::now() - started).count());
    const bool failed = soak.Failed();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(rt->settings.dataDir);
    return failed ? 1 : 0;
}
