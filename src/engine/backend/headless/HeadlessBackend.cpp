// The offscreen backend: a software renderer on a memory surface, so headless runs draw the
// same pixels as a window without any display (or any video driver) at all.
#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

namespace {

// Owns the surface and, through the device, the renderer that draws into it; the log is only
// borrowed and must outlive this object.
class HeadlessBackend final : public Backend {
  public:
    HeadlessBackend(SDL_Surface* surface, SDL_Renderer* renderer, Log& log)
        : m_surface(surface),
          m_device(MakeRenderDevice(renderer)),
          m_audio(CreateNullAudio()),
          m_log(log) {}
    ~HeadlessBackend() override {
        // The device's destructor destroys the renderer, which still refers to the surface, so the
        // surface goes last. The explicit resets are needed because members would otherwise be
        // destroyed only after this body.
        m_audio.reset();
        m_device.reset();
        SDL_FreeSurface(m_surface);
    }

    Vec2 ScreenSize() const override { return {float(m_surface->w), float(m_surface->h)}; }
    // There is no pointer or window here: input comes back empty and the state keeps what the
    // caller put in it.
    void Poll(std::vector<PointerInput>& input, WindowState&) override { input.clear(); }
    void WaitForEvents(float) override {}  // never paused
    RenderDevice& Device() override { return *m_device; }
    void Present() override { m_device->Present(); }
    AudioOut& Audio() override { return *m_audio; }

    bool SaveScreenshot(const std::string& path) override {
        std::string error;
        if (m_device->SavePng(path, error)) return true;
        m_log.Error("screenshot failed: " + error);
        return false;
    }

  private:
    SDL_Surface* m_surface;
    std::unique_ptr<RenderDevice> m_device;
    std::unique_ptr<AudioOut> m_audio;
    Log& m_log;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(const Settings& settings, Log& log) {
    // Settings of 0 x -5 become a 1 x 1 surface, so an empty target is not requested.
    const int w = std::max(1, settings.windowWidth), h = std::max(1, settings.windowHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        // The SDL error is read before the cleanup; SDL_FreeSurface accepts the null left by a
        // failed surface.
        log.Error(std::string("offscreen renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessBackend>(surface, renderer, log);
}

}  // namespace Engine
