#pragma once
// The engine object: created with the first scene, lives for the whole run, owns and drives
// the app-wide systems.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/core/ISystem.h"
#include "yamble/core/YConditional.h"

namespace Engine {
class Scene;
}

namespace Yamble::Core {

class NoxEngine : public Engine::Component {
  public:
    struct ChangeSceneEv {
        bool IsInitial = false;
        Engine::Scene* Scene = nullptr;
    };

    static NoxEngine* Instance();

    Engine::Event<const ChangeSceneEv&> OnChangeScene;
    Engine::Event<> OnStarted;
    Engine::Event<> OnScreenSizeChanged;

    std::vector<Engine::Ref<Engine::SceneObject>> m_systemTemplates;

    // The first system, in template order, that is a T (or derives from it); null if none.
    // With the flag a miss is a debug assertion; the result is the same either way.
    template <class T>
    T* GetSystem(bool assertIfNull = true) const {
        for (ISystem* s : _systems)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        if (assertIfNull) ReportMissingSystem();
        return nullptr;
    }
    const std::vector<ISystem*>& Systems() const { return _systems; }
    // True inside one of the system templates: those are never live, even below this object.
    bool IsInSystemTemplate(const Engine::SceneObject& object) const;
    YConditional<int>& ScreenSizeChecker() { return *_screenSizeChecker; }

    void Awake() override;
    void OnDestroy() override;
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_systemTemplates", &NoxEngine::m_systemTemplates);
    }

  private:
    void HandleSceneLoaded(Engine::Scene& scene);
    void ReportMissingSystem() const;

    std::vector<ISystem*> _systems;
    std::unique_ptr<YObservable<int>> _width, _height;
    std::unique_ptr<YConditional<int>> _screenSizeChecker;
    bool _isInitialScene = true;
    bool _isLive = false;
};

}  // namespace Yamble::Core
