#pragma once
// Scene files: JSON, one per scene.
//   { "format": 1, "objects": [ object, ... ] }
//   object: { "name", "active", "rect": { "anchorMin", "anchorMax", "anchor" (both),
//             "anchoredPosition", "sizeDelta", "pivot", "rotation" (z or [x, y, z]),
//             "scale" ([x, y] or [x, y, z]) }, "components": [ { "type", fields... } ],
//             "children": [ object, ... ] }
//           | { "template": "objects/Engine" }   (a copy of that object template file)
// Problems are collected as "file: object path: field: problem"; a broken part is skipped and
// the rest still loads.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LoadContext.h"
#include "engine/scene/Scene.h"

namespace Engine {

inline constexpr int kSceneFormat = 1;
// Deeper hierarchies are refused: every walk over a tree recurses, and no designed scene
// comes near this.
inline constexpr int kMaxObjectDepth = 100;

// Builds the objects of a scene file (not yet woken). Null when the text is not a scene.
std::unique_ptr<Scene> BuildScene(std::string_view name, std::string_view text, LoadContext& ctx);
// The same for the file's JSON, parsed (a discarded value is not JSON).
std::unique_ptr<Scene> BuildSceneFromJson(std::string_view name, const nlohmann::json& doc,
                                          LoadContext& ctx);
// A scene file's text as JSON (comments allowed); discarded when it is not JSON.
nlohmann::json ParseSceneText(std::string_view text);
// Builds one object (and its subtree) from its JSON under `parent` (a root when null).
void BuildObject(const nlohmann::json& j, Scene& scene, SceneObject* parent, LoadContext& ctx);
// Resolves the references collected while building, against these roots.
void ResolveRefs(LoadContext& ctx, const std::vector<SceneObject*>& roots);
// Builds the one object of an object template file under `parent` (a root of `scene` when
// null), its references resolved inside it. Problems go to `outer` under `label`; null when
// the file holds no object.
SceneObject* BuildTemplateFile(const std::string& file, const std::string& label, Scene& scene,
                               SceneObject* parent, LoadContext& outer);

}  // namespace Engine
