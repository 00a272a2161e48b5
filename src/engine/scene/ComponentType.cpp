/*
 * Keeps the registered component types in one process-wide table, searchable by name and by C++
 * type. Add fills it through the Register template, and both Find overloads return null for what
 * was not registered. RegisteredName turns a C++ type back into a name for messages.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace Engine {

namespace {
// The maps point at entries held by unique_ptr, so those pointers stay good while the vector
// grows.
struct Registry {
    std::vector<std::unique_ptr<ComponentType>> types;
    std::map<std::string, const ComponentType*, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};
Registry& Types() {
    static Registry r;
    return r;
}
}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    auto& r = Types();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    auto& r = Types();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

void ComponentTypes::Add(ComponentType type) {
    auto& r = Types();
    if (r.byName.count(type.name)) return;  // registering twice is harmless
    r.types.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* t = r.types.back().get();
    r.byName[t->name] = t;
    // A C++ type registered under two names is found by the later one.
    r.byType[t->type] = t;
}

std::string RegisteredName(const std::type_info& type) {
    if (type == typeid(SceneObject)) return "object";
    const ComponentType* t = ComponentTypes::Find(std::type_index(type));
    return t ? t->name : type.name();
}

}  // namespace Engine
