#pragma once
// The registry of component types that scene files may name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/FieldCodecs.h"

namespace Engine {

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::function<void(const Component&, SceneCheck&)> check;  // may be empty

    const FieldInfo* FindField(std::string_view field) const;
};

class ComponentTypes {
  public:
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);

    // Registers C under `name`; C lists its designer fields in a static Describe and may
    // check its place in the scene in a static CheckScene (see SceneCheck.h).
    template <class C>
    static void Register(std::string name) {
        ComponentType t{std::move(name), typeid(C), [] { return std::make_unique<C>(); }, {}, {}};
        if constexpr (HasDescribe<C>::value) {
            Fields<C> f;
            C::Describe(f);
            t.fields = std::move(f.list);
        }
        if constexpr (requires(const C& c, SceneCheck& s) { C::CheckScene(c, s); })
            t.check = [](const Component& c, SceneCheck& s) {
                C::CheckScene(static_cast<const C&>(c), s);
            };
        Add(std::move(t));
    }

  private:
    static void Add(ComponentType type);
};

}  // namespace Engine
