#pragma once
// Checks of designer data that need the whole scene, run by the scene checker once a scene is
// built and its references resolved: ids that must name a clip, a piece or a record elsewhere.
// A field carries its check in the field table; a component type with a static
// `CheckScene(const C&, SceneCheck&)` gets it run for each of its components.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class SceneCheck {
  public:
    SceneCheck(LoadContext& ctx, std::vector<SceneObject*> roots)
        : m_ctx(ctx), m_roots(std::move(roots)) {}

    // Null when the checker runs without a content folder: resource checks are skipped.
    Resources* GetResources() const { return m_ctx.GetResources(); }

    // Every T of the scene, inactive ones included, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (SceneObject* root : m_roots)
            for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
        return out;
    }

    // "file: object path: field: problem", at the field being checked.
    void Problem(std::string_view what) { m_ctx.Problem(what); }

    // Runs `check` with the field being checked extended by `part` ("[2]", ".id").
    template <class F>
    void Within(std::string_view part, F&& check) {
        const std::size_t size = m_ctx.field.size();
        m_ctx.field += part;
        check();
        m_ctx.field.resize(size);
    }

  private:
    LoadContext& m_ctx;
    std::vector<SceneObject*> m_roots;
};

// Every field check and component check of every object of the scene, inactive ones too.
void RunSceneChecks(LoadContext& ctx, std::vector<SceneObject*> roots);

}  // namespace Engine
