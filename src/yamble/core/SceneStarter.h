#pragma once
// One per scene: on its first frame it collects the scene's controllers, initialises them,
// raises the second start phase, and from then on updates them every frame.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/core/ISceneController.h"

namespace Yamble::Core {

class SceneStarter : public ::Engine::Component, public ISceneStarter {
  public:
    std::vector<::Engine::Ref<::Engine::SceneObject>> m_sceneControllerObjs;
    std::vector<ISceneController*> m_controllers;  // insertion order, no duplicates

    NoxEngine* Engine() const override { return _engine.Get(); }
    StartSceneController& OnStartSceneController() override { return _onStartSceneController; }

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_sceneControllerObjs", &SceneStarter::m_sceneControllerObjs);
    }

  protected:
    std::size_t ControllerCount() const override { return m_controllers.size(); }
    ISceneController* LiveController(std::size_t i) const override {
        return _controllerLives[i] ? m_controllers[i] : nullptr;
    }
    void AssertFound(bool found) const override;

  private:
    void StartControllers();

    ::Engine::Ref<NoxEngine> _engine;
    StartSceneController _onStartSceneController;
    std::vector<::Engine::Ref<::Engine::Component>> _controllerLives;  // parallel to m_controllers
    bool _started = false;
};

}  // namespace Yamble::Core
