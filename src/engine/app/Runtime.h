#pragma once
// Everything the engine runs on, for one run of the app. One thread: each frame polls
// input, dispatches pointer events, runs the actions other threads handed over, updates the
// self-running pieces (the engine object and the scene starter drive the rest), ends the frame
// (destruction, scene switch), renders. The other threads (the resources' picture decoders,
// curl's name resolver, the promotion's worker, the data folder's writer, the ad network's
// worker) touch no scene object: what they have for the game they post to `frameActions` or
// hand back to a routine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace Engine {

struct FrameTime {
    float deltaTime = 0;  // seconds, this frame
    double time = 0;      // game time: sum of deltas since start
    std::int64_t frameCount = 0;
};

class Runtime {
  public:
    // Headless settings give the offscreen backend; otherwise a window is opened.
    explicit Runtime(Settings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    Settings settings;
    Log log;
    // Declared before the scenes, so it outlives every piece that posts to it.
    FrameActions frameActions;
    Random random;
    Resources resources;
    Templates templates{resources, log};
    DataFolder data;
    UrlOpener urls;
    BuildSettings buildSettings;  // content/settings.json, read on the first look-up
    HttpClient http{log};         // polled once a frame, after the updates
    SceneManager scenes;
    EventSystem events;
    Renderer renderer;
    FrameTime time;

    Backend& GetBackend() { return *m_backend; }
    AudioOut& Audio() { return m_backend->Audio(); }
    Vec2 ScreenSize() const { return m_backend->ScreenSize(); }

    // One frame with the given delta; false once the app should quit.
    bool Frame(float dt);
    // Renders the current state without updating. A window draws every frame; a headless run
    // draws only when a picture of it is taken (or asked for here), since nobody sees it.
    void Render();
    bool SaveScreenshot(const std::string& path);
    // Input that scripts inject; dispatched at the start of the next frame.
    void Inject(const PointerInput& input) { m_injected.push_back(input); }
    bool Suspended() const { return m_window.suspended; }

  private:
    // A paused loop wakes at least this often (seconds), so Ctrl+C is never kept waiting.
    static constexpr float kPausedWait = 0.1f;

    void Pause();
    void ApplyCanvasScalers();

    std::unique_ptr<Backend> m_backend;
    std::vector<PointerInput> m_input;
    std::vector<PointerInput> m_injected;
    WindowState m_window;
    bool m_undrawn = false;  // headless: the last frame has not been rendered yet
    Runtime* m_previous = nullptr;
};

// Shorthand for the current run.
inline Runtime& CurrentRun() {
    return Runtime::Current();
}

}  // namespace Engine
