/*
 * Gathers the controllers listed for a scene and drives them frame by frame. The first Update
 * collects and initialises them, raises the start event, and goes straight on to their first
 * update.
 */
#include "yamble/core/SceneStarter.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/utils/Assert.h"

namespace Yamble::Core {

void SceneStarter::StartControllers() {
    _engine.Reset(NoxEngine::Instance());
    for (auto& ref : m_sceneControllerObjs) {
        ::Engine::SceneObject* obj = ref.Get();
        auto* controller = obj ? obj->GetComponent<ISceneController>() : nullptr;
        if (!controller) {
            ::Engine::CurrentRun().log.Error("scene controller objects " +
                                             (obj ? obj->Path() : std::string("(missing)")) +
                                             " is not a scene controller");
            continue;
        }
        if (std::find(m_controllers.begin(), m_controllers.end(), controller) !=
            m_controllers.end())
            continue;
        // Both lists grow together, since LiveController uses one index for the two.
        m_controllers.push_back(controller);
        _controllerLives.emplace_back(dynamic_cast<::Engine::Component*>(controller));
    }
    // Runs after the collecting loop, so a controller can already find later ones through
    // GetController.
    for (ISceneController* c : m_controllers) c->InitSceneController(*this);
    if (_onStartSceneController.HasSubscribers()) _onStartSceneController.Invoke(*this);
}

void SceneStarter::Update(float dt) {
    if (!_started) {
        _started = true;
        StartControllers();
    }
    // A controller whose object has died keeps its slot and is skipped, which leaves the indices
    // of the others unchanged.
    for (std::size_t i = 0; i < m_controllers.size(); ++i)
        if (ISceneController* c = LiveController(i)) c->UpdateSceneController(dt);
}

void SceneStarter::AssertFound(bool found) const {
    Assert::Null(found ? this : nullptr, "scene controller not found");
}

}  // namespace Yamble::Core
