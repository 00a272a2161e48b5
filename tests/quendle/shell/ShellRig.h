#pragma once
// A run of the shell's stand-in scenes (tests/quendle/fixtures/shell/scenes: "Menu" and
// "Game", both naming the shared engine template) on a content folder of its own, linked to
// everything else that ships. Scenes load by name, as the scene loader loads them.
#include <filesystem>
#include <string>

#include "HeadlessRun.h"
#include "quendle/dunkora/QDSceneLoader.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Testing {

class ShellRun {
  public:
    ShellRun() : dataDir(HeadlessRun::FreshDataDir()), rt(Settings(dataDir)) {
        rt.log.SetEcho(false);
    }
    ~ShellRun() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Loads the first scene by name and runs the frame in which it switches.
    void Start(const std::string& scene) {
        rt.scenes.LoadScene(scene);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    void Seconds(float s) { Frames(int(s / rt.settings.fixedDelta + 0.5f)); }
    // Frames until `done` holds, at most `limit`; whether it came to hold.
    template <class F>
    bool FramesUntil(F&& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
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
    // The music track playing now; empty between two tracks.
    static std::string Music() {
        auto* bgm = Manager<Yamble::Audio::YBgmManager>();
        return bgm && bgm->soundSource ? bgm->soundSource->AudioName() : std::string("(none)");
    }
    std::string SceneName() { return rt.scenes.Active().Name(); }

    std::string dataDir;
    ::Engine::Runtime rt;

  private:
    static ::Engine::Settings Settings(const std::string& dataDir) {
        namespace fs = std::filesystem;
        const fs::path content = fs::path(dataDir) / "content";
        fs::create_directories(content);
        for (const char* shipped :
             {"sprites", "audio", "fonts", "objects", "assets", "materials.json", "settings.json"})
            fs::create_symlink(fs::absolute(fs::path("content") / shipped), content / shipped);
        fs::create_directory_symlink(fs::absolute("tests/quendle/fixtures/shell/scenes"),
                                     content / "scenes");
        ::Engine::Settings s = HeadlessSettings(dataDir);
        s.contentDir = content.string();
        return s;
    }
};

}  // namespace Testing
