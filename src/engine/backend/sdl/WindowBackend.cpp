// The interactive backend: a resizable SDL window with a vsynced renderer, paced to the
// display when vsync does not hold it, mouse and touch mapped to pointers, window state and
// Ctrl+C mapped to quit and suspend.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/WindowIcon.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int) {
    g_stopSignal = 1;
}

// Ctrl+C and SIGTERM end the frame loop cleanly while a window is open.
class StopSignals {
  public:
    StopSignals() {
        g_stopSignal = 0;
        m_int = std::signal(SIGINT, OnStopSignal);
        m_term = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, m_int);
        std::signal(SIGTERM, m_term);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    void (*m_int)(int);
    void (*m_term)(int);
};

class WindowBackend final : public Backend {
  public:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer, Log& log)
        : m_window(window),
          m_device(MakeRenderDevice(renderer)),
          m_audio(CreateMixerAudio(log)),
          m_log(log) {
        m_fingers.fill(kNoFinger);
        MeasureRefresh();
    }
    ~WindowBackend() override {
        m_audio.reset();
        m_device.reset();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    Vec2 ScreenSize() const override { return m_device->OutputSize(); }
    RenderDevice& Device() override { return *m_device; }
    AudioOut& Audio() override { return *m_audio; }

    void Present() override {
        m_device->Present();
        Pace();
    }

    // The event that ends the wait is kept for the next poll: waiting without taking it
    // leaves SDL's poll cycle marker in the queue, and the next poll would see nothing.
    void WaitForEvents(float seconds) override {
        if (m_waited) return;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::max(1, int(seconds * 1000)))) m_waited = e;
    }

    // Read back before Present: after it the back buffer's content is undefined.
    bool SaveScreenshot(const std::string& path) override {
        std::string error;
        if (m_device->SavePng(path, error)) return true;
        m_log.Error("screenshot failed: " + error);
        return false;
    }

    void Poll(std::vector<PointerInput>& input, WindowState& state) override {
        input.clear();
        state.exposed = false;
        if (m_waited) Handle(*m_waited, input, state);
        m_waited.reset();
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, input, state);
        if (g_stopSignal) state.quit = true;
        state.suspended = m_minimised || m_unfocused;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static constexpr SDL_FingerID kNoFinger = -1;

    // A renderer without vsync (drawing in software, or a driver that ignores it) returns at
    // once and the loop would spin: sleep out the rest of the frame instead. The pace is a
    // little faster than the display, so a working vsync always sets it and this sleep never
    // holds a frame past the display's refresh.
    void Pace() {
        const Clock::time_point now = Clock::now();
        if (now < m_nextFrame) std::this_thread::sleep_until(m_nextFrame);
        m_nextFrame = std::max(now, m_nextFrame) + m_framePeriod;
    }

    void MeasureRefresh() {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(m_window);
        const bool known =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
        const double hz = (known ? mode.refresh_rate : 60) * 1.05;
        m_framePeriod =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
    }

    void Handle(const SDL_Event& e, std::vector<PointerInput>& input, WindowState& state) {
        switch (e.type) {
            case SDL_QUIT:
                state.quit = true;
                break;
            case SDL_WINDOWEVENT:
                OnWindow(e.window.event, state);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                auto kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Down
                                                          : PointerInput::Kind::Up;
                if (kind == PointerInput::Kind::Down) OnPress();
                input.push_back({kind, -1, MousePoint(e.button.x, e.button.y)});
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.push_back({PointerInput::Kind::Move, -1, MousePoint(e.motion.x, e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                OnFinger(e.type, e.tfinger, input);
                break;
            default:
                break;
        }
    }

    void OnWindow(Uint8 event, WindowState& state) {
        switch (event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                state.exposed = true;
                break;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                MeasureRefresh();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                m_minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                m_minimised = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                m_unfocused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                m_unfocused = false;
                break;
            default:
                break;
        }
    }

    // A press on the window is the click that focuses it, and it belongs to the game: it ends
    // the unfocused pause at once (X11 reports the focus only some 200 ms later, and dropping
    // input until then lost the first tap or drag).
    void OnPress() { m_unfocused = false; }

    // Window coordinates to screen pixels, y up (the output may be larger on high-DPI).
    Vec2 MousePoint(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(m_window, &ww, &wh);
        const Vec2 out = ScreenSize();
        return {float(x) * out.x / float(std::max(ww, 1)),
                out.y - float(y) * out.y / float(std::max(wh, 1))};
    }

    // Fingers are numbered by the lowest free slot while they touch.
    void OnFinger(Uint32 type, const SDL_TouchFingerEvent& f, std::vector<PointerInput>& input) {
        int slot = Slot(f.fingerId);
        if (type == SDL_FINGERDOWN && slot < 0) slot = Slot(kNoFinger);
        if (slot < 0) return;
        const Vec2 out = ScreenSize();
        const Vec2 at{f.x * out.x, (1 - f.y) * out.y};
        auto kind = type == SDL_FINGERDOWN ? PointerInput::Kind::Down
                    : type == SDL_FINGERUP ? PointerInput::Kind::Up
                                           : PointerInput::Kind::Move;
        m_fingers[std::size_t(slot)] = kind == PointerInput::Kind::Up ? kNoFinger : f.fingerId;
        if (kind == PointerInput::Kind::Down) OnPress();
        input.push_back({kind, slot, at});
    }

    int Slot(SDL_FingerID id) const {
        for (std::size_t i = 0; i < m_fingers.size(); ++i)
            if (m_fingers[i] == id) return int(i);
        return -1;
    }

    SDL_Window* m_window;
    std::unique_ptr<RenderDevice> m_device;
    std::unique_ptr<AudioOut> m_audio;
    Log& m_log;
    std::array<SDL_FingerID, 10> m_fingers{};
    StopSignals m_signals;
    bool m_minimised = false;
    bool m_unfocused = false;
    std::optional<SDL_Event> m_waited;
    Clock::duration m_framePeriod{};
    Clock::time_point m_nextFrame{};
};

// Without a display SDL falls back to drivers that show nothing; only an explicit choice of
// one of them (tests do that) counts as a window.
bool HasDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const Settings& settings, Log& log) {
    // Mouse and touch both arrive as themselves; SDL's synthetic copies would double them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Where the platform knows it (macOS), the click that focuses the window reaches it too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.Error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    if (!HasDisplay()) {
        log.Error("no display found");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow("Dunkora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, settings.windowWidth), std::max(1, settings.windowHeight),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log.Error(std::string("cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SetWindowIcon(window, settings.contentDir, log);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        log.Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log.Error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<WindowBackend>(window, renderer, log);
}

}  // namespace Engine
