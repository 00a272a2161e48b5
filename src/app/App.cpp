#include "app/App.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/Register.h"
#include "engine/app/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneChecker.h"
#include "quendle/common/SettingKeys.h"
#include "quendle/food/Flavors.h"
#include "yamble/utils/AppSettings.h"

namespace App {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) {
    g_interrupted = 1;
}

std::string DefaultContentDir() {
    if (const char* env = std::getenv("DUNKORA_CONTENT_DIR")) return env;
    std::error_code ec;
    if (std::filesystem::is_directory("content/scenes", ec)) return "content";
    return DUNKORA_SOURCE_CONTENT;
}

int CheckScenes(const Options& o) {
    Engine::Log log;
    Engine::Resources resources(o.settings.contentDir, log);
    auto problems = Engine::CheckAllScenes(o.settings.contentDir, &resources);
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) {
        std::printf("scenes: no problems\n");
        return 0;
    }
    std::printf("scenes: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return 1;
}

// Frame delta: fixed when headless or asked for, otherwise real time, clamped. The window
// paces the frames (vsync, or a sleep to the display's rate), so this only measures them.
class FrameClock {
  public:
    explicit FrameClock(const Options& o) : m_options(o) {}
    // A pause is no game time: the frame after it gets the nominal delta.
    void Hold() { m_started = false; }
    float Next() {
        const auto& s = m_options.settings;
        if (m_options.dt > 0) return m_options.dt;
        if (s.headless) return s.fixedDelta;
        auto now = std::chrono::steady_clock::now();
        float dt = m_started ? std::chrono::duration<float>(now - m_last).count() : s.fixedDelta;
        m_last = now;
        m_started = true;
        return dt < s.maxDelta ? dt : s.maxDelta;
    }

  private:
    const Options& m_options;
    std::chrono::steady_clock::time_point m_last;
    bool m_started = false;
};

std::string EveryPath(const Options& o, std::int64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05lld.png", static_cast<long long>(frame));
    return (std::filesystem::path(o.screenshotDir) / name).string();
}

// The folder exists (made if missing) and takes files, so a run is not played to its end
// only to lose every screenshot.
bool CanWriteInto(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0) return true;
    std::fprintf(stderr, "dunkora: cannot write screenshots into %s\n", dir.c_str());
    return false;
}

// Built before the first frame: a first scene that cannot be loaded ends the run instead of
// leaving it on an empty scene.
bool LoadFirstScene(Engine::Runtime& rt, const std::string& name) {
    if (!rt.scenes.LoadScene(name)) return false;
    bool loaded = false;
    const Engine::Lifetime listening;
    rt.scenes.OnSceneLoaded.Add(listening, [&](Engine::Scene&) { loaded = true; });
    rt.scenes.EndFrame();
    if (!loaded)
        std::fprintf(stderr, "dunkora: the first scene %s could not be loaded\n", name.c_str());
    return loaded;
}

int Play(Engine::Runtime& rt, const Options& o) {
    Yamble::Core::AppSettings::InitFromSettings(rt.settings);
    if (!o.promoUrl.empty())
        rt.buildSettings.Override(Quendle::SettingKeys::kPromoBaseUrl, o.promoUrl);
    for (const auto& [key, value] : o.settingOverrides) rt.buildSettings.Override(key, value);
    Quendle::SettingKeys::ReadAll();  // each missing or malformed setting is named at start
    if (o.screenshotEvery > 0 && !CanWriteInto(o.screenshotDir)) return 1;
    std::unique_ptr<Engine::ScriptPlayer> script;
    if (!o.script.empty()) {
        script = std::make_unique<Engine::ScriptPlayer>(
            Engine::ScriptPlayer::FromFile(o.script, rt.log));
        if (script->Failed()) return 1;
    }
    const std::string first = o.scene.empty() ? DUNKORA_FIRST_SCENE : o.scene;
    if (!o.flavor.empty()) Quendle::Food::Flavors::SelectOnFirstScene(rt, o.flavor);
    if (!LoadFirstScene(rt, first)) return 1;

    int frames = o.frames;
    if (frames < 0 && o.settings.headless && !script) frames = 60;
    FrameClock clock(o);
    for (std::int64_t f = 0; frames < 0 || f < frames; ++f) {
        if (g_interrupted) break;
        if (script) script->Step(rt);
        if (!rt.Frame(clock.Next())) break;
        if (rt.Suspended()) clock.Hold();
        if (o.screenshotEvery > 0 && (f + 1) % o.screenshotEvery == 0 &&
            !rt.SaveScreenshot(EveryPath(o, f + 1)))
            return 1;  // said why; the rest of the run would lose its screenshots too
        if (frames < 0 && script && script->Finished()) break;
    }
    if (!o.screenshot.empty() && !rt.SaveScreenshot(o.screenshot)) return 1;
    if (script && script->Failed()) {
        for (auto& f : script->Failures()) std::fprintf(stderr, "%s\n", f.c_str());
        return 1;
    }
    if (script && !script->Finished()) {
        std::fprintf(stderr, "script stopped before its end (raise --frames)\n");
        return 1;
    }
    return 0;
}

}  // namespace

int Run(Options o) {
    if (o.help) {
        std::printf("%s", Usage());
        return 0;
    }
    if (o.settings.contentDir.empty()) o.settings.contentDir = DefaultContentDir();
    if (o.settings.dataDir.empty()) o.settings.dataDir = Engine::DefaultDataDir();
    RegisterAllComponents();
    if (o.checkScenes) return CheckScenes(o);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::unique_ptr<Engine::Runtime> rt;
    try {
        rt = std::make_unique<Engine::Runtime>(o.settings);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr,
                     "dunkora: %s. To run without a display:\n"
                     "  dunkora --headless --scene Showcase --frames 120 --screenshot out.png\n",
                     e.what());
        return 2;
    }
    return Play(*rt, o);
}

}  // namespace App
