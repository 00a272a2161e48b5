#pragma once
// Data assets: typed records that designers author as JSON files of their own, shared by the
// components that name them. A record type lists its fields in a static Describe (the same
// table as components) and names its file kind in `kAssetKind`:
//
//   struct YAnimClip {
//       static constexpr const char* kAssetKind = "clip";
//       template <class F> static void Describe(F& f) { ... }
//   };
//
// The asset at path "anim/pop" of kind "clip" is content/assets/anim/pop.clip.json:
//   { "format": 1, field: value, ... }
// A component field of type AssetPtr<T> holds such a path in scene data. Loaded assets are
// immutable and shared while anything holds them.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodecs.h"

namespace Engine {

inline constexpr int kDataAssetFormat = 1;

template <class T>
using AssetPtr = std::shared_ptr<const T>;

template <class T>
concept DataAssetType = HasDescribe<T>::value && !std::is_base_of_v<Component, T> && requires {
    { T::kAssetKind } -> std::convertible_to<const char*>;
};

// What the loader needs to know about one record type, without the type.
struct DataAssetKind {
    std::string name;  // the file kind: "clip" for *.clip.json
    std::shared_ptr<void> (*create)();
    const std::vector<FieldInfo>* fields;
};

class DataAssets {
  public:
    // Makes files of T's kind known to the checker.
    template <DataAssetType T>
    static void Register() {
        Add(KindOf<T>());
    }

    // Null when the path is empty or the asset cannot be loaded; every problem (a missing
    // file, a broken field inside it) is reported through ctx. In check-only mode the record
    // is read for the scene's checks but its own problems are not reported: the checker
    // reads every asset file on its own.
    template <DataAssetType T>
    static AssetPtr<T> Load(std::string_view path, LoadContext& ctx) {
        return std::static_pointer_cast<const T>(LoadErased(KindOf<T>(), path, ctx));
    }

    // Asset paths are '/'-separated and stay inside the assets folder.
    static bool IsSafePath(std::string_view path);
    // "assets/anim/pop.clip.json", relative to the content folder.
    static std::string FileOf(std::string_view path, std::string_view kind);

    // Every content/assets/**/*.<kind>.json, in path order: each problem of each file.
    static std::vector<std::string> CheckAll(const std::string& contentDir, Resources* resources);

  private:
    template <DataAssetType T>
    static const DataAssetKind& KindOf() {
        static const DataAssetKind kind{T::kAssetKind,
                                        [] { return std::shared_ptr<void>(std::make_shared<T>()); },
                                        &Codec<T>::Table().list};
        return kind;
    }

    static void Add(const DataAssetKind& kind);
    static std::shared_ptr<const void> LoadErased(const DataAssetKind& kind, std::string_view path,
                                                  LoadContext& ctx);
};

// Asset references in scene data (and in other assets): the asset's path, or null / "" for
// none.
template <DataAssetType T>
struct Codec<AssetPtr<T>> {
    static const char* Name() { return "asset path"; }
    static bool Read(const nlohmann::json& j, AssetPtr<T>& out, LoadContext& ctx) {
        out.reset();
        if (j.is_null()) return true;
        if (!j.is_string()) return false;
        out = DataAssets::Load<T>(j.get_ref<const std::string&>(), ctx);
        return true;
    }
    static void Remap(AssetPtr<T>&, const RemapTable&) {}
};

}  // namespace Engine
