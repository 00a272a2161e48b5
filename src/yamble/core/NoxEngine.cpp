/*
 * Keeps one engine object alive across scenes and drives the app-wide systems from it. Awake
 * claims the static instance, clones and initialises the systems, starts them, and then hooks up
 * scene loads and the screen size. From then on Update hands each delta to the systems in template
 * order, and each scene load goes out through OnChangeScene.
 */
#include "yamble/core/NoxEngine.h"

#include "engine/app/Runtime.h"
#include "engine/scene/Clone.h"
#include "yamble/utils/Assert.h"

namespace Yamble::Core {

static Engine::Ref<NoxEngine> s_instance;

NoxEngine* NoxEngine::Instance() {
    return s_instance.Get();
}

void NoxEngine::Awake() {
    Engine::Runtime& rt = Engine::CurrentRun();
    if (NoxEngine* live = Instance(); live && live != this) {
        // The copy that a later scene carries: the first engine stays, the rest of that
        // scene is left alone.
        Object().Destroy();
        return;
    }
    s_instance.Reset(this);
    // A rejected copy returns before this point, so its Update does nothing.
    _isLive = true;

    for (auto& tpl : m_systemTemplates) {
        if (!tpl) {
            rt.log.Error("engine " + Object().Path() + ": a system template is missing");
            continue;
        }
        // Templates stay inactive in the scene file; the clone is the live system.
        Engine::SceneObject& clone = Engine::Instantiate(*tpl, &Object());
        clone.SetActive(true);
        auto* system = clone.GetComponent<ISystem>();
        if (!system) {
            rt.log.Error("system template " + tpl->Path() + " carries no system");
            continue;
        }
        system->InitSystem();
        _systems.push_back(system);
    }
    // A second pass, so that StartSystem can already find systems that come later in template
    // order through GetSystem.
    for (ISystem* s : _systems) s->StartSystem(*this);
    OnStarted.Invoke();

    rt.scenes.OnSceneLoaded.Add(*this, [this](Engine::Scene& scene) { HandleSceneLoaded(scene); });

    const Engine::Vec2 screen = rt.ScreenSize();
    _width = std::make_unique<YObservable<int>>(int(screen.x));
    _height = std::make_unique<YObservable<int>>(int(screen.y));
    // ScreenSizeChecker() dereferences this pointer, so neither StartSystem nor an OnStarted
    // subscriber may call it.
    _screenSizeChecker = std::make_unique<YConditional<int>>(
        std::vector<YObservable<int>*>{_width.get(), _height.get()});
    // Raised once per changed dimension: going from 800x600 to 1024x768 raises it twice in one
    // check.
    _screenSizeChecker->OnChange.Add(*this, [this] { OnScreenSizeChanged.Invoke(); });

    // Only the engine's own object outlives the scene, even when it sits below another.
    Object().SetParent(nullptr, true);
    rt.scenes.MarkPersistent(Object());
}

void NoxEngine::ReportMissingSystem() const {
    Assert::Null(static_cast<const ISystem*>(nullptr), &Object(), "system not found");
}

bool NoxEngine::IsInSystemTemplate(const Engine::SceneObject& object) const {
    // Starts at the object itself, so a template's own root counts as inside.
    for (const Engine::SceneObject* o = &object; o; o = o->Parent())
        for (const auto& tpl : m_systemTemplates)
            if (tpl.Get() == o) return true;
    return false;
}

void NoxEngine::HandleSceneLoaded(Engine::Scene& scene) {
    OnChangeScene.Invoke(ChangeSceneEv{_isInitialScene, &scene});
    _isInitialScene = false;
}

void NoxEngine::Update(float dt) {
    if (!_isLive) return;
    for (ISystem* s : _systems) s->UpdateSystem(dt);
}

void NoxEngine::OnDestroy() {
    // A rejected copy is destroyed as well and must not clear the live engine's entry.
    if (s_instance.Get() == this) s_instance.Reset();
}

}  // namespace Yamble::Core
