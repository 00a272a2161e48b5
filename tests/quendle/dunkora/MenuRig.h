#pragma once
// A headless run of the shipped shell scenes (Menu, SelectFlavor, Game) at a chosen screen
// size, played through the real pointer dispatch: an object is pressed where it is drawn. The
// run notes when each watched sound starts, in game time.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "quendle/dunkora/QDSceneLoader.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Testing {

class MenuRun {
  public:
    explicit MenuRun(int width = 1136, int height = 640)
        : dataDir(HeadlessRun::FreshDataDir()), rt(Sized(dataDir, width, height)) {
        rt.log.SetEcho(false);
    }
    ~MenuRun() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Loads the first scene and runs the frame in which it switches.
    void Start(const std::string& scene) {
        rt.scenes.LoadScene(scene);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(rt.settings.fixedDelta);
            NoteSounds();
        }
    }
    void Seconds(float s) { Frames(int(s / rt.settings.fixedDelta + 0.5f)); }
    template <class F>
    bool FramesUntil(F&& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    float Time() const { return float(rt.time.time); }
    std::string SceneName() { return rt.scenes.Active().Name(); }

    // An object of the active scene, or of the engine's ("Engine/..."); null when none.
    ::Engine::SceneObject* Find(const std::string& path) {
        if (::Engine::SceneObject* o = rt.scenes.Active().Find(path)) return o;
        return rt.scenes.Persistent().Find(path);
    }
    template <class T>
    T* Get(const std::string& path) {
        ::Engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The middle of the object as drawn: the render camera maps world to screen one to one.
    ::Engine::Vec2 At(const std::string& path) {
        ::Engine::SceneObject* o = Find(path);
        return o ? o->rect.Position() : ::Engine::Vec2{-1000, -1000};
    }

    // Each input is dispatched at the start of the next frame, so each takes one.
    void Press(::Engine::Vec2 at, int pointer = -1) { Send(Kind::Down, at, pointer); }
    void Move(::Engine::Vec2 to, int pointer = -1) { Send(Kind::Move, to, pointer); }
    void Release(::Engine::Vec2 at, int pointer = -1) { Send(Kind::Up, at, pointer); }
    void Tap(const std::string& path) {
        const ::Engine::Vec2 at = At(path);
        Press(at);
        Release(at);
    }

    static Yamble::Core::NoxEngine* Engine() { return Yamble::Core::NoxEngine::Instance(); }
    template <class T>
    static T* System() {
        return Engine() ? Engine()->GetSystem<T>() : nullptr;
    }
    template <class T>
    static T* Manager() {
        auto* audio = System<Yamble::Audio::YAudioSystem>();
        return audio ? audio->GetManager<T>() : nullptr;
    }
    static Quendle::Dunkora::QDSceneLoader* Loader() {
        return System<Quendle::Dunkora::QDSceneLoader>();
    }
    bool OverlayShown() {
        Quendle::Dunkora::QDSceneLoader* loader = Loader();
        return loader && loader->Object().ActiveSelf();
    }

    // The game times at which the sound started, for sounds named before they play.
    void Watch(const std::string& sound) { _starts[sound]; }
    const std::vector<float>& Starts(const std::string& sound) { return _starts[sound].times; }

    std::string dataDir;
    ::Engine::Runtime rt;

  private:
    using Kind = ::Engine::PointerInput::Kind;
    struct SoundStarts {
        std::vector<float> times;
        bool playing = false;
    };

    void Send(Kind kind, ::Engine::Vec2 at, int pointer) {
        rt.Inject({kind, pointer, at});
        Frames(1);
    }
    void NoteSounds() {
        auto* sfx = Manager<Yamble::Audio::YSfxManager>();
        for (auto& [sound, s] : _starts) {
            const bool playing = sfx && sfx->IsSoundPlaying(sound);
            if (playing && !s.playing) s.times.push_back(Time());
            s.playing = playing;
        }
    }
    static ::Engine::Settings Sized(const std::string& dataDir, int width, int height) {
        ::Engine::Settings s = HeadlessSettings(dataDir);
        s.windowWidth = width;
        s.windowHeight = height;
        return s;
    }

    std::map<std::string, SoundStarts> _starts;
};

}  // namespace Testing
