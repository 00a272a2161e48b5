/*
 * Reads object templates from disk on first use and hands out the same object after that. Load
 * looks in m_loaded first and calls Read only for a path it has not met, so callers share one
 * object that stays owned by m_holder.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

Templates::Templates(Resources& resources, Log& log)
    : m_resources(resources), m_log(log), m_holder(m_scene.CreateRoot("Templates")) {
    m_holder.SetActive(false);
}

Templates::~Templates() = default;

const SceneObject* Templates::Load(std::string_view path) {
    const std::string key(path);
    if (auto it = m_loaded.find(key); it != m_loaded.end()) return it->second;
    SceneObject* loaded = Read(key);
    // Failures are stored as null too, so a bad path is neither read nor reported again until
    // Unload forgets it.
    m_loaded[key] = loaded;
    return loaded;
}

SceneObject* Templates::Read(const std::string& path) {
    const std::string file = m_resources.FindFile(path, {".object.json"});
    if (file.empty()) {
        m_log.Error("object template not found: " + path);
        return nullptr;
    }
    LoadContext ctx(file, &m_resources);
    SceneObject* made = BuildTemplateFile(file, file, m_scene, &m_holder, ctx);
    for (const std::string& problem : ctx.problems) m_log.Error(problem);
    return made;
}

void Templates::Unload(std::string_view path) {
    auto it = m_loaded.find(std::string(path));
    if (it == m_loaded.end()) return;
    if (SceneObject* made = it->second) made->Destroy();  // gone at the end of the frame
    // Forgotten at once, so a Load in the same frame reads the file afresh.
    m_loaded.erase(it);
}

}  // namespace Engine
