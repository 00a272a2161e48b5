#pragma once
// The designer-field table. Each component type (and each nested record) lists its fields
// once, in a static template `Describe(F& f)`; that one list drives loading, cloning and the
// scene checker.
//
//   template <class F> static void Describe(F& f) {
//       f.Field("showDuration", &YFGamePageBase::showDuration);
//   }
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;
class LoadContext;

// Maps objects and components of a cloned subtree to their copies.
using RemapTable = std::unordered_map<const void*, void*>;

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void* obj, const nlohmann::json& value, LoadContext& ctx)> read;
    std::function<void(const void* src, void* dst)> copy;
    std::function<void(void* obj, const RemapTable& map)> remap;
};

template <class T, class = void>
struct Codec;  // see FieldCodecs.h

template <class T, class = void>
struct HasDescribe : std::false_type {};

template <class C>
class Fields {
  public:
    template <class T, class B>
    requires std::is_base_of_v<B, C> Fields& Field(const char* name, T B::*member);

    std::vector<FieldInfo> list;
};

}  // namespace Engine
