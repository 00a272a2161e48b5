#pragma once
// A run on the shipped content whose scenes are small texts that name the engine template, so
// the engine's shell services (rate-us, the parental gate, the logger) run as in the app.
// Taps go through the real frame: a press and a release, each dispatched by a frame of its
// own, at the object's place on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "quendle/common/QDLogger.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/rateus/QDRateUs.h"
#include "yamble/core/NoxEngine.h"

namespace Testing {

class ShellServices {
  public:
    explicit ShellServices(Engine::DevicePlatform platform = Engine::DevicePlatform::Other,
                           int width = 1136, int height = 640)
        : dataDir(HeadlessRun::FreshDataDir()), rt(Make(dataDir, platform, width, height)) {
        rt.log.SetEcho(false);
    }
    ~ShellServices() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // A scene with the engine template, a camera and a canvas holding `children` (JSON
    // objects, comma separated). Each call is one scene change.
    void ChangeScene(const std::string& children = "") {
        const std::string canvas =
            R"({ "name": "Canvas", "components": [{ "type": "Canvas" },
                 { "type": "CanvasScaler", "screenMatchMode": 1 }], "children": [)" +
            children + "] }";
        rt.scenes.LoadSceneFromText("Scene" + std::to_string(++scenes),
                                    R"({ "format": 1, "objects": [{ "template": "objects/Engine" },
                 { "name": "Camera", "components": [{ "type": "Camera" }] }, )" +
                                        canvas + "] }");
        Frames(1);
    }

    // A scene file of the tests, loaded as the scene loader would load it.
    bool LoadFile(const std::string& path, const std::string& name) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const bool loaded = rt.scenes.LoadSceneFromText(name, text.str());
        Frames(1);
        return loaded;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    void Tap(Engine::Vec2 at) {
        rt.Inject({Engine::PointerInput::Kind::Down, -1, at});
        Frames(1);
        rt.Inject({Engine::PointerInput::Kind::Up, -1, at});
        Frames(1);
    }
    void Tap(const Engine::SceneObject& object) { Tap(object.rect.Position()); }
    // An object of the active scene, or of the engine's, by path.
    Engine::SceneObject& Find(std::string_view path) {
        Engine::SceneObject* o = rt.scenes.Active().Find(path);
        if (!o) o = rt.scenes.Persistent().Find(path);
        if (!o) {
            ADD_FAILURE() << "no object " << path;
            o = &rt.scenes.Active().CreateRoot("missing");
        }
        return *o;
    }

    template <class T>
    static T* System() {
        auto* engine = Yamble::Core::NoxEngine::Instance();
        return engine ? engine->GetSystem<T>(false) : nullptr;
    }
    static Quendle::QDParentalGate& Gate() { return *System<Quendle::QDParentalGate>(); }
    static Quendle::QDRateUs& RateUs() { return *System<Quendle::QDRateUs>(); }
    static Quendle::QDLogger& Logger() { return *System<Quendle::QDLogger>(); }

    // Answers the gate's task on show, as a grown-up who reads it does.
    void Answer() {
        for (int number : Gate().Task()) Tap(*Gate().circles[std::size_t(number - 1)]);
    }
    const std::vector<std::string>& Opened() const { return rt.urls.Opened(); }

    std::string dataDir;
    Engine::Runtime rt;

  private:
    static Engine::Settings Make(const std::string& dataDir, Engine::DevicePlatform platform,
                                 int width, int height) {
        Engine::Settings s = HeadlessSettings(dataDir);
        s.platform = platform;
        s.windowWidth = width;
        s.windowHeight = height;
        return s;
    }

    int scenes = 0;
};

// A privacy button at the middle of the canvas, for ChangeScene.
inline const char* kPrivacyButton = R"({ "name": "Privacy", "rect": { "sizeDelta": [300, 100] },
    "components": [{ "type": "Image" }, { "type": "QDMenuBtnPrivacy" }] })";

}  // namespace Testing
