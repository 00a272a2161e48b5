#pragma once
// The designer-field table. Each component type (and each nested record) lists its fields
// once, in a static template `Describe(F& f)`; that one list drives loading, cloning and the
// scene checker.
//
//   template <class F> static void Describe(F& f) {
//       f.Field("showDuration", &YFGamePageBase::showDuration);
//       f.Field("initCount", &TemplateConfig::initCount, Engine::AtMost{256});
//       f.Field("sfxDoneId", &YFGameMixerTarget::sfxDoneId, Audio::SoundId);
//   }
//
// A count that sizes an allocation carries an upper bound: a larger value is cut to it, with
// a problem. A field may carry a check of its value that the scene checker runs once the
// scene is built (an id that must name something elsewhere in the content).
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
class SceneCheck;

// Maps objects and components of a cloned subtree to their copies.
using RemapTable = std::unordered_map<const void*, void*>;

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(void* obj, const nlohmann::json& value, LoadContext& ctx)> read;
    std::function<void(const void* src, void* dst)> copy;
    std::function<void(void* obj, const RemapTable& map)> remap;
    std::function<void(const void* obj, SceneCheck& check)> check;  // may be empty
};

template <class T>
struct AtMost {
    T max;
};
// Spelled out for compilers without deduction for aggregates (clang before 17, the fuzz build).
template <class T>
AtMost(T) -> AtMost<T>;

template <class T>
using FieldCheck = void (*)(const T& value, SceneCheck& check);

template <class T, class = void>
struct Codec;  // see FieldCodecs.h

template <class T, class = void>
struct HasDescribe : std::false_type {};

template <class C>
class Fields {
  public:
    template <class T, class B>
    requires std::is_base_of_v<B, C> Fields& Field(const char* name, T B::*member);
    template <class T, class B, class L>
    requires std::is_base_of_v<B, C> Fields& Field(const char* name, T B::*member, AtMost<L> limit);
    template <class T, class B>
    requires std::is_base_of_v<B, C> Fields& Field(const char* name, T B::*member,
                                                   std::type_identity_t<FieldCheck<T>> check);

    std::vector<FieldInfo> list;
};

}  // namespace Engine
