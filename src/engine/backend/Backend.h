#pragma once
// What the frame loop needs from the machine: a screen to draw on, pointer input, window
// state. Two kinds: an SDL window, and a headless offscreen target that writes PNG.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerInput.h"

namespace Engine {

class RenderDevice;
class AudioOut;
class Log;
struct Settings;

struct WindowState {
    bool quit = false;       // window closed or Ctrl+C
    bool suspended = false;  // minimised or unfocused: updates and audio pause
    bool exposed = false;    // since the last poll, uncovered or resized: draw it again
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual Vec2 ScreenSize() const = 0;
    // Collects the pointer input since the last call and the window state.
    virtual void Poll(std::vector<PointerInput>& input, WindowState& state) = 0;
    // Sleeps until window events arrive or the time has passed: a paused loop waits here
    // instead of spinning.
    virtual void WaitForEvents(float seconds) = 0;
    virtual RenderDevice& Device() = 0;
    // Shows the frame; a window also paces the loop to the display here.
    virtual void Present() = 0;
    // Writes the last rendered frame as PNG.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual AudioOut& Audio() = 0;
};

std::unique_ptr<Backend> CreateWindowBackend(const Settings& settings, Log& log);
std::unique_ptr<Backend> CreateHeadlessBackend(const Settings& settings, Log& log);
// The null audio output used by headless runs and tests.
std::unique_ptr<AudioOut> CreateNullAudio();
// SDL2_mixer output for window runs; falls back to the null output (logged) when no audio
// device opens.
std::unique_ptr<AudioOut> CreateMixerAudio(Log& log);

}  // namespace Engine
