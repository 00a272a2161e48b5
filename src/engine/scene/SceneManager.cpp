/*
 * Turns a request for a scene into a running one, and carries out the destruction that objects and
 * components asked for earlier. LoadScene only stores a name; EndFrame drains the destroy queues,
 * then reads that scene's file and passes its text to Switch, which LoadSceneFromText calls
 * directly. Switch builds the new scene in full before it touches the old one, so a failed build
 * leaves the current scene running. The destroy queues and the update list hold Refs, which become
 * empty when their target is deleted, so each entry is tested before use.
 */
#include "engine/scene/SceneManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/platform/FileText.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/ScenePictures.h"

namespace Engine {

static std::string ScenePath(std::string_view name) {
    return Runtime::Current().settings.contentDir + "/scenes/" + std::string(name) + ".scene.json";
}

// Names with "/" or ".." are refused before the disk is asked, so "levels/one" fails even if such
// a file exists. With the error code argument a failed file check yields false instead of
// throwing.
static bool SceneExists(std::string_view name) {
    std::error_code ec;
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos &&
           std::filesystem::is_regular_file(ScenePath(name), ec);
}

SceneManager::SceneManager() : m_active(std::make_unique<Scene>("(empty)")) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!SceneExists(name)) {
        Runtime::Current().log.Error("scene not found: " + std::string(name));
        return false;
    }
    // The last request of a frame wins: asking for A and then B loads only B.
    m_pending = std::string(name);
    return true;
}

bool SceneManager::Prefetch(std::string_view name) {
    if (!SceneExists(name)) return false;
    Resources& resources = Runtime::Current().resources;
    // Both strings are captured by value because the job may run after this call has returned and
    // `name` is gone.
    resources.Prefetch([file = ScenePath(name), dir = resources.ContentDir()] {
        return ScenePicturesOfFile(file, dir);
    });
    return true;
}

bool SceneManager::LoadSceneFromText(std::string_view name, std::string_view json) {
    return Switch(name, json);
}

void SceneManager::MarkPersistent(SceneObject& root) {
    if (root.Parent() || root.GetScene() == &m_persistent || !root.GetScene()) return;
    if (auto owned = root.GetScene()->ReleaseRoot(root)) m_persistent.AdoptRoot(std::move(owned));
}

void SceneManager::EndFrame() {
    FlushDestroyed();
    if (!m_pending) return;
    std::string name = std::move(*m_pending);
    // Cleared before Switch runs, so a scene asked for while the new one wakes stays pending for
    // the next EndFrame. An unreadable file is also not tried again every frame.
    m_pending.reset();
    const std::optional<std::string> text = ReadWholeFile(ScenePath(name));
    if (!text) {
        Runtime::Current().log.Error("scene not readable: " + name);
        return;
    }
    Switch(name, *text);
}

bool SceneManager::Switch(std::string_view name, std::string_view text) {
    Runtime& rt = Runtime::Current();
    LoadContext ctx(std::string(name) + ".scene.json", &rt.resources);
    const nlohmann::json doc = ParseSceneText(text);
    // Every picture first, on all workers, so that building the objects only looks them up.
    if (!doc.is_discarded()) rt.resources.DecodeAll(ScenePictures(doc, rt.resources.ContentDir()));
    auto scene = BuildSceneFromJson(name, doc, ctx);
    if (scene) ResolveRefs(ctx, scene->RootPointers());
    for (auto& p : ctx.problems) rt.log.Error(p);
    if (!scene) {
        rt.log.Error("scene '" + std::string(name) + "' was not loaded; the current scene stays");
        return false;
    }
    std::unique_ptr<Scene> old = std::move(m_active);
    m_active = std::move(scene);
    // Reset comes before the new objects wake, so it cannot drop what they register in Awake. The
    // new scene is already active here: code that runs during the teardown and calls Active() gets
    // it, not yet woken.
    rt.events.Reset();
    old->DestroyAll();
    for (SceneObject* root : m_active->RootPointers()) root->WakeAll();
    // Objects destroyed during the waking go now, so that they no longer hold resources when
    // UnloadUnused runs.
    FlushDestroyed();
    // The change ends every announcement; one copy of each picture the new scene uses stays.
    rt.resources.EndPrefetch();
    rt.resources.UnloadUnused();
    OnSceneLoaded.Invoke(*m_active);
    return true;
}

void SceneManager::UpdateSelfUpdating(float dt) {
    const std::size_t count = m_selfUpdating.size();  // pieces added now start next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index because an Update may attach a component and make the vector grow.
        Component* c = m_selfUpdating[i].Get();
        if (c && !c->IsDestroyed() && c->IsActiveAndEnabled() && !c->Object().IsDestroyed())
            c->Update(dt);
    }
}

void SceneManager::FlushDestroyed() {
    // OnDestroy of one piece may destroy another; drain until nothing is left.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        FlushDestroyedObjects();
        FlushDestroyedComponents();
    }
    // Erasing shifts the later entries, so this must not run while UpdateSelfUpdating is stepping
    // through the list.
    std::erase_if(m_selfUpdating, [](const Ref<Component>& r) { return !r; });
}

void SceneManager::FlushDestroyedObjects() {
    // The size is read again on every step: if the OnDestroy of entry 0 queues another object,
    // that one becomes a later entry and is handled before the clear.
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {
        SceneObject* obj = m_destroyQueue[i].Get();
        // Empty when a parent earlier in the queue took this object with it; its OnDestroy calls
        // were made then.
        if (!obj) continue;
        obj->NotifyDestroy();
        obj->ReleaseFromOwner();  // the returned owner deletes it here
    }
    m_destroyQueue.clear();
}

void SceneManager::FlushDestroyedComponents() {
    for (std::size_t i = 0; i < m_componentDestroyQueue.size(); ++i) {
        Component* c = m_componentDestroyQueue[i].Get();  // empty when its object went first
        if (!c) continue;
        c->OnDestroy();
        c->Object().RemoveComponent(*c);
    }
    m_componentDestroyQueue.clear();
}

void SceneManager::UnloadAll() {
    // The persistent scene goes second, so pieces of the active scene can still reach it while
    // they are torn down.
    m_active->DestroyAll();
    m_persistent.DestroyAll();
    m_destroyQueue.clear();
    m_componentDestroyQueue.clear();
    m_selfUpdating.clear();
}

}  // namespace Engine
