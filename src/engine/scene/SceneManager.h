#pragma once
// Scene loading by name. A load asked for during a frame happens at the end of that frame:
// the scene's pictures are decoded in parallel, the new scene is built, the old one unloaded
// with the resources only it used, then "scene loaded" is reported.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneManager {
  public:
    SceneManager();
    ~SceneManager();

    // Raised after a scene has been built and its objects woken.
    Event<Scene&> OnSceneLoaded;

    Scene& Active() { return *m_active; }
    Scene& Persistent() { return m_persistent; }

    // Queues the scene `content/scenes/<name>.scene.json`; false when no such file exists.
    bool LoadScene(std::string_view name);
    // Announces a scene that a load will soon ask for: its pictures start decoding on worker
    // threads now, so the frame that switches waits only for what is still missing. Never
    // blocks. False, without a word, when there is no such scene: the load will say so.
    bool Prefetch(std::string_view name);
    // Builds a scene from JSON text right now (tests, tools). False and logged on error.
    bool LoadSceneFromText(std::string_view name, std::string_view json);
    std::optional<std::string> PendingScene() const { return m_pending; }

    // Moves a root object into the persistent scene.
    void MarkPersistent(SceneObject& root);

    // End of frame: destroy what was marked, then switch scene if one was asked for.
    void EndFrame();

    // Components that run themselves, updated in the order they were attached.
    void RegisterSelfUpdating(Component& c) { m_selfUpdating.emplace_back(&c); }
    void UpdateSelfUpdating(float dt);
    void QueueDestroy(SceneObject& obj) { m_destroyQueue.emplace_back(&obj); }
    void QueueDestroy(Component& c) { m_componentDestroyQueue.emplace_back(&c); }
    // Deletes the objects whose Destroy was called.
    void FlushDestroyed();
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        if (T* t = m_persistent.FindComponent<T>(includeInactive)) return t;
        return m_active->FindComponent<T>(includeInactive);
    }

    // Both scenes' roots, persistent first: the draw and raycast order.
    template <class F>
    void ForEachRoot(F&& f) const {
        for (auto& r : m_persistent.Roots()) f(*r);
        for (auto& r : m_active->Roots()) f(*r);
    }
    void UnloadAll();

  private:
    bool Switch(std::string_view name, std::string_view text);
    void FlushDestroyedObjects();
    void FlushDestroyedComponents();

    Scene m_persistent{"(persistent)"};
    std::vector<Ref<Component>> m_selfUpdating;
    std::vector<Ref<SceneObject>> m_destroyQueue;
    std::vector<Ref<Component>> m_componentDestroyQueue;
    std::unique_ptr<Scene> m_active;
    std::optional<std::string> m_pending;
};

}  // namespace Engine
