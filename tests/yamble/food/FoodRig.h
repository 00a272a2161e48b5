#pragma once
// A food game on a headless run: one scene holding the engine (the food system and an audio
// system over the shipped sound clips), a scene starter, the game controller, a particle pool
// and a full-screen canvas whose children the test gives. The canvas spans the screen, so
// world positions are screen positions. The foods come from an ingredient asset the test
// writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFSystem.h"

namespace FoodTesting {

// What test pieces heard, in order.
inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline testing::AssertionResult Near(Engine::Vec2 a, Engine::Vec2 b, float tolerance = 0.5f) {
    if (Engine::Vec2::Distance(a, b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not within "
                                       << tolerance << " of (" << b.x << ", " << b.y << ")";
}

// The path of the object's picture; "none" without one.
inline std::string SpritePath(const Engine::SceneObject& o) {
    const auto* img = o.GetComponent<Engine::Image>();
    return img && img->sprite ? img->sprite->path : "none";
}

struct GameSetup {
    std::string rootChildren;      // JSON objects under the canvas "Root"
    std::string controllerFields;  // extra YFGameController fields, e.g. "defaultFoodId": "x"
    std::string ingreds;           // the ingredient asset's text; empty: no ingredient model
};

// The asset path the controller names when the test gives an ingredient asset.
inline const std::string kIngredsAsset = "food/test";

// The repository's content seen through a folder of links to its parts, plus the test's
// own ingredient asset, so the shipped sprites, sounds and scenes stay in reach.
class FoodContent {
  public:
    explicit FoodContent(const std::string& ingreds, const std::string& path = kIngredsAsset) {
        namespace fs = std::filesystem;
        if (ingreds.empty()) return;
        dir = Testing::HeadlessRun::FreshDataDir() + "-content";
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator("content"))
            if (entry.path().filename() != "assets")
                fs::create_symlink(fs::absolute(entry.path()),
                                   fs::path(dir) / entry.path().filename());
        const fs::path asset = fs::path(dir) / ("assets/" + path + ".ingreds.json");
        fs::create_directories(asset.parent_path());
        std::ofstream(asset) << ingreds;
    }
    ~FoodContent() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    FoodContent(const FoodContent&) = delete;
    FoodContent& operator=(const FoodContent&) = delete;

    std::string Dir() const { return dir.empty() ? "content" : dir; }

  private:
    std::string dir;
};

// A headless run over a given content folder.
struct FoodRun {
    explicit FoodRun(const std::string& contentDir)
        : dataDir(Testing::HeadlessRun::FreshDataDir()), rt(Settings(contentDir)) {
        rt.log.SetEcho(false);
    }
    ~FoodRun() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    Engine::Settings Settings(const std::string& contentDir) const {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.contentDir = contentDir;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    bool Load(const std::string& name, const std::string& json) {
        return rt.scenes.LoadSceneFromText(name, json);
    }

    std::string dataDir;
    Engine::Runtime rt;
};

// `systems`: more app-wide systems, cloned after those two; the body of each template object
// ("components", "children"), placed under Templates as "System0", "System1", ...
inline std::string GameScene(const GameSetup& s, const std::vector<std::string>& systems = {}) {
    std::string fields = s.controllerFields.empty() ? "" : ", " + s.controllerFields;
    if (!s.ingreds.empty()) fields += R"(, "ingredModel": ")" + kIngredsAsset + "\"";
    std::string refs, templates;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const std::string name = "System" + std::to_string(i);
        refs += R"(, "@Templates/)" + name + "\"";
        templates += R"({ "name": ")" + name + "\", " + systems[i] + " },";
    }
    return R"({"format": 1, "objects": [
      { "name": "Engine", "components": [{ "type": "NoxEngine",
          "m_systemTemplates": ["@Templates/Food", "@Templates/Audio")" +
           refs + R"(] }] },
      { "name": "Templates", "active": false, "children": [ )" +
           templates + R"(
        { "name": "Food", "components": [{ "type": "YFSystem" }] },
        { "name": "Audio", "components": [{ "type": "YAudioSystem" }], "children": [
          { "name": "Sfx", "components": [{ "type": "YSfxManager",
              "templateSound": "@Templates/Audio/Sfx/Sound", "isLazyLoad": true }],
            "children": [{ "name": "Sound", "active": false,
                           "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] } ] },
        { "name": "Sparkle", "components": [{ "type": "ParticleSystem", "looping": false,
            "duration": 0.05, "burst": 2, "rate": 0, "lifetime": 0.1 }] },
        { "name": "Stream", "components": [{ "type": "ParticleSystem", "rate": 20 }] } ] },
      { "name": "Starter", "components": [{ "type": "SceneStarter",
          "m_sceneControllerObjs": ["@Game", "@Effects"] }] },
      { "name": "Camera", "components": [{ "type": "Camera" }] },
      { "name": "Effects", "components": [{ "type": "YParticlePool", "templates": [
          { "template": "@Templates/Sparkle", "id": "sparkle", "initCount": 4, "cloneWhenEmpty": true },
          { "template": "@Templates/Stream", "id": "stream", "initCount": 1 } ] }] },
      { "name": "Game", "components": [{ "type": "YFGameController", "rootObject": "@Root",
          "renderCamera": "@Camera")" +
           fields + R"( }] },
      { "name": "Root", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
          "sizeDelta": [1136, 640] },
        "components": [{ "type": "Canvas" }], "children": [ )" +
           s.rootChildren + R"( ] } ] })";
}

class FoodRig {
  public:
    // Loads the scene; the controller is set up on the first frame.
    explicit FoodRig(const GameSetup& setup, const std::vector<std::string>& systems = {})
        : content(setup.ingreds), run(content.Dir()) {
        Heard().clear();
        loaded = run.Load("Game", GameScene(setup, systems));
        if (!loaded) return;
        gc = Find("Game").GetComponent<Yamble::Food::YFGameController>();
        auto* engine = Yamble::Core::NoxEngine::Instance();
        system = engine ? engine->GetSystem<Yamble::Food::YFSystem>() : nullptr;
        auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
        sfx = audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr;
    }

    void Frames(int n) { run.Frames(n); }
    float Dt() const { return run.rt.settings.fixedDelta; }
    // Whole frames of the fixed delta that fit into a length.
    int FramesIn(float seconds) const { return int(seconds / Dt() + 1e-3f); }

    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = run.rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : run.rt.scenes.Active().CreateRoot("missing");
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        if (!c) ADD_FAILURE() << "no component on " << path;
        return *c;
    }

    // Playing clones of one particle template.
    int ActiveParticles(const std::string& templateName) {
        int n = 0;
        for (auto& child : Find("Effects").Children())
            n += child->name == templateName && child->ActiveSelf() ? 1 : 0;
        return n;
    }
    int CountErrors(const std::string& fragment) const {
        int n = 0;
        for (const std::string& e : run.rt.log.Errors()) n += e.find(fragment) != std::string::npos;
        return n;
    }

    void Send(Engine::PointerInput::Kind kind, Engine::Vec2 at) {
        run.rt.Inject({kind, -1, at});
        run.Frames(1);
    }
    void Tap(Engine::Vec2 at) {
        Send(Engine::PointerInput::Kind::Down, at);
        Send(Engine::PointerInput::Kind::Up, at);
    }
    // Press at `from`, move there in `steps` equal moves, release.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps) {
        Send(Engine::PointerInput::Kind::Down, from);
        for (int i = 1; i <= steps; ++i)
            Send(Engine::PointerInput::Kind::Move, from + (to - from) * (float(i) / float(steps)));
        Send(Engine::PointerInput::Kind::Up, to);
    }

    // The names of the sounds playing.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (auto* s : sfx->CurrentPlaying()) names.push_back(s->AudioName());
        return names;
    }
    bool Playing(const std::string& sound) const { return sfx->IsSoundPlaying(sound); }

    FoodContent content;
    FoodRun run;
    bool loaded = false;
    Yamble::Food::YFGameController* gc = nullptr;
    Yamble::Food::YFSystem* system = nullptr;
    Yamble::Audio::YSfxManager* sfx = nullptr;
};

}  // namespace FoodTesting
