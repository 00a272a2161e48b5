#pragma once
// A tap game on a headless run: an engine with the arcade system, a scene starter, the game
// controller and one lane under a screen-sized root, whose objects are plain test movers
// (a fixed kind, straight motion). The root spans the screen from its bottom-left corner, so
// world positions are screen positions; the lane is centred on it. The data folder can be
// prepared before the run starts, and outlives the run until the rig goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/arcade/YArcShootObject.h"
#include "yamble/arcade/YArcShootObjectContainer.h"
#include "yamble/arcade/YArcShootSystem.h"
#include "yamble/core/NoxEngine.h"

namespace ArcadeTesting {

// Moves straight at `speed`; every object of it has the same kind.
class TestMover : public Yamble::ArcadeShooting::YArcShootObject {
  public:
    int score = 1;
    float speed = 100;
    int hits = 0;

    const Yamble::ArcadeShooting::YArcShootObjectModel* Model() const override { return &_model; }
    void InitObject(Yamble::ArcadeShooting::YArcShootObjectContainer& container,
                    Engine::Vec2 initPos, int direction) override {
        YArcShootObject::InitObject(container, initPos, direction);
        _model.score = score;
        _model.moveSpeed = speed;
        OnHit.Add(*this, [this] { ++hits; });
    }
    void MoveObject(float dt, int direction) override {
        SetPos(Pos() + Engine::Vec2{float(direction) * dt * speed, 0});
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("score", &TestMover::score);
        f.Field("speed", &TestMover::speed);
    }

  private:
    Yamble::ArcadeShooting::YArcShootObjectModel _model;
};

struct LaneSetup {
    float countdownSec = 0;
    float playTimeSec = 60;
    int maxObject = 5;
    float distanceAppearance = 50;
    int startAppearance = -1;
    float laneWidth = 600;  // narrower than the screen: the waiting place is in sight
    float moverWidth = 100;
    float speed = 100;
};

inline std::string LaneScene(const LaneSetup& s) {
    using std::to_string;
    return R"({"format": 1, "objects": [
      { "name": "Engine", "components": [{ "type": "NoxEngine",
          "m_systemTemplates": ["@Templates/Arcade"] }] },
      { "name": "Templates", "active": false, "children": [
        { "name": "Arcade", "components": [{ "type": "YArcShootSystem" }] },
        { "name": "Mover", "rect": { "sizeDelta": [)" +
           to_string(s.moverWidth) + R"(, 60] },
          "components": [{ "type": "Image" }, { "type": "TestArcadeMover", "speed": )" +
           to_string(s.speed) + R"( }] } ] },
      { "name": "Starter", "components": [{ "type": "SceneStarter",
          "m_sceneControllerObjs": ["@Game"] }] },
      { "name": "Camera", "components": [{ "type": "Camera" }] },
      { "name": "Game", "components": [{ "type": "YArcShootGameController",
          "rootObjects": ["@Root"], "countdownSec": )" +
           to_string(s.countdownSec) + R"(, "playTimeSec": )" + to_string(s.playTimeSec) + R"( }] },
      { "name": "Root", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
          "sizeDelta": [1136, 640] }, "components": [{ "type": "Canvas" }], "children": [
        { "name": "Lane", "rect": { "anchoredPosition": [0, 0], "sizeDelta": [)" +
           to_string(s.laneWidth) + R"(, 100] },
          "components": [{ "type": "YArcShootObjectContainer", "templateParent": "@Root/Lane",
            "templateObject": "@Templates/Mover", "maxObject": )" +
           to_string(s.maxObject) + R"(, "distanceAppearance": )" +
           to_string(s.distanceAppearance) + R"(, "startAppearance": )" +
           to_string(s.startAppearance) + R"( }] } ] } ] })";
}

class ArcadeRig {
  public:
    static void Register() { Engine::ComponentTypes::Register<TestMover>("TestArcadeMover"); }

    ArcadeRig() : dataDir(Testing::HeadlessRun::FreshDataDir()) {}
    ~ArcadeRig() {
        run.reset();  // the run may save on its way out
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // A fresh engine with the lane scene, not yet run: the controller is set up (and updated
    // once) in the first frame.
    void Load(const LaneSetup& setup) {
        run = std::make_unique<Engine::Runtime>(Testing::HeadlessSettings(dataDir));
        run->log.SetEcho(false);
        loaded = run->scenes.LoadSceneFromText("Arcade", LaneScene(setup));
        if (!loaded) return;
        gc = Find("Game").GetComponent<Yamble::ArcadeShooting::YArcShootGameController>();
        lane = Find("Root/Lane").GetComponent<Yamble::ArcadeShooting::YArcShootObjectContainer>();
        auto* engine = Yamble::Core::NoxEngine::Instance();
        system = engine ? engine->GetSystem<Yamble::ArcadeShooting::YArcShootSystem>() : nullptr;
    }
    void Start(const LaneSetup& setup) {
        Load(setup);
        if (loaded) Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) run->Frame(run->settings.fixedDelta);
    }
    float Dt() const { return run->settings.fixedDelta; }

    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = run->scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : run->scenes.Active().CreateRoot("missing");
    }
    // The object in flight at `index`, oldest first.
    TestMover* Active(std::size_t index) const {
        const auto& active = lane->ActiveObjects();
        return index < active.size() ? dynamic_cast<TestMover*>(active[index].Get()) : nullptr;
    }
    std::size_t InFlight() const { return lane->ActiveObjects().size(); }

    // Real pointer input: a press on the object's centre, held `holdFrames` frames without
    // moving, then released where it pressed.
    void Tap(const Yamble::ArcadeShooting::YArcShootObject& obj, int holdFrames = 1) {
        const Engine::Vec2 at = obj.ObjectRect().Position();
        Send(Engine::PointerInput::Kind::Down, at);
        Frames(holdFrames - 1);
        Send(Engine::PointerInput::Kind::Up, at);
    }
    void Send(Engine::PointerInput::Kind kind, Engine::Vec2 at) {
        run->Inject({kind, -1, at});
        Frames(1);
    }

    std::string DataPath() const { return dataDir + "/arcadesplat.json"; }

    std::string dataDir;
    std::unique_ptr<Engine::Runtime> run;
    bool loaded = false;
    Yamble::ArcadeShooting::YArcShootGameController* gc = nullptr;
    Yamble::ArcadeShooting::YArcShootObjectContainer* lane = nullptr;
    Yamble::ArcadeShooting::YArcShootSystem* system = nullptr;
};

}  // namespace ArcadeTesting
