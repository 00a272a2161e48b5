#include "engine/scene/SceneCheck.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

static void CheckComponent(const Component& c, LoadContext& ctx, SceneCheck& check) {
    const ComponentType* type = c.Type();
    if (!type) return;  // added by code, not read from the file
    ctx.objectPath = c.Object().Path();
    // The same object pointer the loader reads the fields through.
    const void* obj = &c;
    for (const FieldInfo& f : type->fields) {
        if (!f.check) continue;
        ctx.field = type->name + "." + f.name;
        f.check(obj, check);
    }
    if (type->check) {
        ctx.field = type->name;
        type->check(c, check);
    }
}

void RunSceneChecks(LoadContext& ctx, std::vector<SceneObject*> roots) {
    SceneCheck check(ctx, roots);
    for (SceneObject* root : roots)
        root->Walk(true, [&](const SceneObject& obj) {
            for (const auto& c : obj.Components()) CheckComponent(*c, ctx, check);
            return true;
        });
    ctx.objectPath.clear();
    ctx.field.clear();
}

}  // namespace Engine
