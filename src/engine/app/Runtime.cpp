#include "engine/app/Runtime.h"

#include <malloc.h>

#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"

namespace Engine {

static Runtime* g_current = nullptr;

// Decoded pictures are large and live as long as a scene. glibc raises its mmap threshold to
// the size of each large block freed, so after the first scene change every picture comes
// from the heaps, and what a change frees stays resident: fifty rounds of play held 110-133 MB
// (141 at the peak). With a fixed 1 MB threshold each large picture is
// mapped on its own and handed back when it goes (77-83 MB, 119 at the peak); the smaller
// pieces keep reusing warm heap memory. The price is the large pictures' page faults at a
// scene change, a few milliseconds.
static void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

Runtime::Runtime(Settings s)
    : settings(std::move(s)),
      random(settings.seed),
      resources(settings.contentDir, log, settings.decodeWorkers),
      data(settings.dataDir, log, frameActions),
      urls(settings.headless, log),
      buildSettings(settings.contentDir + "/settings.json", log) {
    KeepLargeBlocksMapped();
    m_previous = g_current;
    g_current = this;
    m_backend = settings.headless ? CreateHeadlessBackend(settings, log)
                                  : CreateWindowBackend(settings, log);
    if (!m_backend) {
        g_current = m_previous;
        throw std::runtime_error("no display could be opened");
    }
    events.dragThreshold = settings.dragThreshold;
    renderer.LoadMaterials(settings.contentDir + "/materials.json");
    m_input.reserve(64);
    m_injected.reserve(64);
}

Runtime::~Runtime() {
    // Scene pieces and resources hold device handles: release them while the device lives.
    scenes.UnloadAll();
    resources.UnloadAll();
    m_backend.reset();
    g_current = m_previous;
}

Runtime& Runtime::Current() {
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

bool Runtime::Frame(float dt) {
    m_input.clear();
    const bool wasSuspended = m_window.suspended;
    m_backend->Poll(m_input, m_window);
    if (m_window.quit) return false;
    if (m_window.suspended != wasSuspended) Audio().Pause(m_window.suspended);
    // The release of a press held while focus goes never reaches us: end it now.
    if (m_window.suspended && !wasSuspended) events.Reset();
    if (m_window.suspended) {
        m_injected.clear();
        Pause();
        return true;
    }
    m_input.insert(m_input.end(), m_injected.begin(), m_injected.end());
    m_injected.clear();

    time.deltaTime = dt;
    time.time += dt;
    ++time.frameCount;
    ApplyCanvasScalers();
    events.Dispatch(m_input, scenes);
    frameActions.Drain();
    scenes.UpdateSelfUpdating(dt);
    Audio().Update(dt);
    http.Poll();
    scenes.EndFrame();
    ApplyCanvasScalers();
    if (settings.headless)
        m_undrawn = true;
    else
        Render();
    return true;
}

// Nothing runs, but a window uncovered (or resized) while paused shows its picture again.
// Then the loop sleeps until the window system has news, rather than spinning.
void Runtime::Pause() {
    if (m_window.exposed) {
        ApplyCanvasScalers();
        Render();
    }
    m_backend->WaitForEvents(kPausedWait);
}

void Runtime::Render() {
    m_undrawn = false;
    renderer.Render(m_backend->Device(), scenes, time.time);
    m_backend->Present();
}

bool Runtime::SaveScreenshot(const std::string& path) {
    if (m_undrawn) Render();
    return m_backend->SaveScreenshot(path);
}

void Runtime::ApplyCanvasScalers() {
    const Vec2 screen = ScreenSize();
    scenes.ForEachRoot([&](SceneObject& root) {
        if (auto* scaler = root.GetComponent<CanvasScaler>()) scaler->Apply(screen);
    });
}

}  // namespace Engine
