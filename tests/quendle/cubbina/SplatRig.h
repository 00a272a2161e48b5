#pragma once
// The shipped splat scene on a headless run, over a content folder of its own: links to
// everything that ships, and a scenes folder holding the splat scene and, when a test asks,
// a stand-in "Menu". The data folder can be prepared before the run starts; the run can be
// ended (as the app quits) and started again on the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "quendle/cubbina/CBSplatGame.h"
#include "quendle/cubbina/CBSplatObject.h"
#include "yamble/arcade/YArcShootObjectContainer.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace SplatTesting {

inline std::string ReadText(const std::string& path) {
    if (Engine::Runtime::Exists()) Engine::CurrentRun().data.Flush();  // what the writer holds
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline constexpr const char* kScene = "GameArcadeSplat";
inline constexpr const char* kMenuStandIn = R"({"format": 1, "objects": [
  { "template": "objects/Engine" }, { "name": "MenuStandIn" } ]})";

class SplatRig {
  public:
    explicit SplatRig(bool withMenu = false)
        : dataDir(Testing::HeadlessRun::FreshDataDir()), contentDir(dataDir + "-content") {
        namespace fs = std::filesystem;
        fs::create_directories(contentDir + "/scenes");
        for (const auto& entry : fs::directory_iterator("content"))
            if (entry.path().filename() != "scenes")
                fs::create_symlink(fs::absolute(entry.path()),
                                   contentDir / entry.path().filename());
        const std::string scene = std::string(kScene) + ".scene.json";
        fs::create_symlink(fs::absolute("content/scenes/" + scene),
                           contentDir + "/scenes/" + scene);
        if (withMenu) std::ofstream(contentDir + "/scenes/Menu.scene.json") << kMenuStandIn;
    }
    ~SplatRig() {
        Quit();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::remove_all(contentDir, ec);
    }

    // A new run of the app on the rig's folders, not yet past its first frame. `prepare` runs
    // on the scene before its controllers are set up (a test may narrow the kinds there).
    template <class F>
    void Launch(F&& prepare) {
        Engine::Settings settings = Testing::HeadlessSettings(dataDir);
        settings.contentDir = contentDir;
        run = std::make_unique<Engine::Runtime>(settings);
        run->log.SetEcho(false);
        run->scenes.LoadScene(kScene);
        run->scenes.EndFrame();
        prepare(*this);
        Frames(1);
    }
    void Launch() {
        Launch([](SplatRig&) {});
    }
    // Ends the run the way the app ends it.
    void Quit() { run.reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) run->Frame(run->settings.fixedDelta);
    }
    float Dt() const { return run->settings.fixedDelta; }
    // The frames of a number of seconds.
    int FramesIn(float seconds) const { return int(seconds / Dt() + 0.5f); }

    Engine::SceneObject* Find(const std::string& path) const {
        return run->scenes.Active().Find(path);
    }
    template <class T>
    T* Get(const std::string& path) const {
        Engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    Quendle::Cubbina::CBSplatGame* Game() const {
        return Get<Quendle::Cubbina::CBSplatGame>("Game");
    }
    std::string TextOf(const std::string& path) const {
        const auto* t = Get<Engine::Text>(path);
        return t ? t->text : "(no text at " + path + ")";
    }
    bool Active(const std::string& path) const {
        const Engine::SceneObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    Yamble::ArcadeShooting::YArcShootObjectContainer* Lane(const std::string& name) const {
        return Get<Yamble::ArcadeShooting::YArcShootObjectContainer>("Canvas/Lanes/" + name);
    }
    // The oldest sweet in flight in a lane whose centre is on screen, or null.
    Quendle::Cubbina::CBSplatObject* OnScreen(const std::string& lane) const;
    Yamble::Audio::YSfxManager* Sfx() const {
        auto* engine = Yamble::Core::NoxEngine::Instance();
        auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
        return audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr;
    }
    int Playing(const std::string& clip) const {
        int n = 0;
        if (auto* sfx = Sfx())
            for (auto* s : sfx->CurrentPlaying()) n += s->AudioName() == clip;
        return n;
    }

    // Real pointer input on the object's centre: press, then release a frame later.
    void Tap(const Engine::SceneObject& o) {
        const Engine::Vec2 at = o.rect.LocalToWorld(o.rect.GetRect().Center());
        Send(Engine::PointerInput::Kind::Down, at);
        Send(Engine::PointerInput::Kind::Up, at);
    }
    void Tap(const std::string& path) {
        if (const Engine::SceneObject* o = Find(path))
            Tap(*o);
        else
            ADD_FAILURE() << "no object " << path;
    }
    void Send(Engine::PointerInput::Kind kind, Engine::Vec2 at) {
        run->Inject({kind, -1, at});
        Frames(1);
    }

    std::string SavePath() const { return dataDir + "/arcadesplat.json"; }
    std::string SavedText() const { return ReadText(SavePath()); }

    std::string dataDir;
    std::string contentDir;
    std::unique_ptr<Engine::Runtime> run;
};

inline Quendle::Cubbina::CBSplatObject* SplatRig::OnScreen(const std::string& lane) const {
    const auto* container = Lane(lane);
    if (!container) return nullptr;
    const Engine::Vec2 screen = run->ScreenSize();
    for (const auto& ref : container->ActiveObjects()) {
        auto* obj = dynamic_cast<Quendle::Cubbina::CBSplatObject*>(ref.Get());
        if (!obj) continue;
        const Engine::Vec2 at = obj->ObjectRect().Position();
        if (at.x > 60 && at.x < screen.x - 60 && at.y > 0 && at.y < screen.y) return obj;
    }
    return nullptr;
}

}  // namespace SplatTesting
