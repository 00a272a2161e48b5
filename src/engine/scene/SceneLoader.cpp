/*
 * Turns scene and template JSON into object trees, recording problems in the context and carrying
 * on wherever a part can be left out. BuildObject recurses through children, and an entry naming a
 * template goes through BuildTemplateEntry to BuildTemplateFile, which calls BuildObject again
 * with a context of its own. References found on the way are only queued. A template's are
 * resolved as soon as its object is built, while those of a scene wait for the caller to run
 * ResolveRefs.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/FileText.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

using nlohmann::json;

// The floats are written through the address of x, so x and y must stay adjacent in Vec2.
static void ReadVec2(const json& j, const char* key, Vec2& out, LoadContext& ctx) {
    if (!ReadFloats(j, &out.x, 2))
        ctx.Problem(std::string("rect.") + key + ": wrong type, expected [x, y]");
}

// False, with a problem, when a component is past the limit.
static bool Within(const char* key, const float* v, int n, float limit, LoadContext& ctx) {
    for (int i = 0; i < n; ++i) {
        // The limit itself passes. Testing for "within" rather than "beyond" also rejects NaN,
        // which fails every comparison.
        if (std::fabs(v[i]) <= limit) continue;
        char text[64];
        std::snprintf(text, sizeof text, ": %g is past the limit of %g", double(v[i]),
                      double(limit));
        ctx.Problem(std::string("rect.") + key + text);
        return false;
    }
    return true;
}

static void ReadRect(const json& j, RectTransform& rt, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Problem("rect: wrong type, expected object");
        return;
    }
    for (auto& [key, v] : j.items()) {
        if (key == "anchorMin")
            ReadVec2(v, "anchorMin", rt.anchorMin, ctx);
        else if (key == "anchorMax")
            ReadVec2(v, "anchorMax", rt.anchorMax, ctx);
        else if (key == "anchor") {
            // Shorthand for both anchors at one point. The JSON library iterates keys in sorted
            // order, so "anchor" comes before "anchorMax" and "anchorMin", and either of those
            // overrides it wherever it stands in the file.
            ReadVec2(v, "anchor", rt.anchorMin, ctx);
            rt.anchorMax = rt.anchorMin;
        } else if (key == "anchoredPosition")
            ReadVec2(v, "anchoredPosition", rt.anchoredPosition, ctx);
        else if (key == "sizeDelta") {
            // Read into a copy so that a size past the limit leaves the rect's own value as it
            // was.
            Vec2 size = rt.sizeDelta;
            ReadVec2(v, "sizeDelta", size, ctx);
            if (Within("sizeDelta", &size.x, 2, RectTransform::kMaxSize, ctx)) rt.sizeDelta = size;
        } else if (key == "pivot")
            ReadVec2(v, "pivot", rt.pivot, ctx);
        else if (key == "rotation") {
            // A single number turns around z and clears x and y; anything else must be a list of
            // three.
            float z = 0;
            if (ReadFloat(v, z))
                rt.localEulerAngles = {0, 0, z};
            else if (!ReadFloats(v, &rt.localEulerAngles.x, 3))
                ctx.Problem("rect.rotation: wrong type, expected z or [x, y, z]");
        } else if (key == "scale") {
            // A list of two leaves z at the 1 set below, so [2, 3] becomes 2, 3, 1. The rect takes
            // the scale only once it has passed the limit.
            const bool flat = v.is_array() && v.size() == 2;
            Vec3 scale{1, 1, 1};
            if (!ReadFloats(v, &scale.x, flat ? 2 : 3))
                ctx.Problem("rect.scale: wrong type, expected [x, y] or [x, y, z]");
            else if (Within("scale", &scale.x, 3, RectTransform::kMaxScale, ctx))
                rt.localScale = scale;
        } else
            ctx.Problem("rect." + key + ": unknown field");
    }
}

static void BuildComponent(const json& j, SceneObject& obj, LoadContext& ctx) {
    ctx.field.clear();
    // The order of the tests matters: indexing a const object by a key it lacks is not allowed, so
    // contains must come first.
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Problem("component without a \"type\"");
        return;
    }
    const std::string typeName = j["type"].get<std::string>();
    const ComponentType* type = ComponentTypes::Find(typeName);
    // An unknown type costs only this component; the object and its other components are still
    // built.
    if (!type) {
        ctx.field = typeName;
        ctx.Problem("unknown component type");
        ctx.field.clear();
        return;
    }
    Component& c = obj.AddComponent(*type);
    ctx.field = typeName;
    ReadFields(type->fields, j, &c, ctx, "type");
    ctx.field.clear();
}

// The template files whose objects are being built, outermost first.
static std::vector<std::string>& TemplatesBeingBuilt() {
    // Shared by all nested builds, because each template gets its own LoadContext and a list kept
    // there would not show the outer files.
    static std::vector<std::string> files;
    return files;
}

// An entry that names an object template: a copy of the template file's object. The scene
// checker reports a template's own problems once, from the file; here it only needs the
// copy, so that references into it resolve.
static void BuildTemplateEntry(const json& j, Scene& scene, SceneObject* parent, LoadContext& ctx) {
    // Extra keys are reported but do not stop the template from being built.
    for (auto& [key, v] : j.items())
        if (key != "template") {
            ctx.field = key;
            ctx.Problem("unknown field (an entry that names a template takes nothing else)");
        }
    ctx.field = "template";
    const json& path = j["template"];
    Resources* resources = ctx.GetResources();
    if (!path.is_string()) {
        ctx.Problem("wrong type, expected an object template path");
    } else if (ctx.depth == kMaxObjectDepth) {
        ctx.Problem("nested deeper than " + std::to_string(kMaxObjectDepth) + " objects, left out");
    } else if (const std::string file =
                   resources ? resources->FindFile(path.get<std::string>(), {".object.json"})
                             : std::string();
               file.empty()) {
        // Without resources the file name is empty too, so that case ends here. The name declared
        // in the condition stays in scope for the branches below.
        ctx.Problem("object template not found: " + path.get<std::string>());
    } else if (const auto& building = TemplatesBeingBuilt();
               std::find(building.begin(), building.end(), file) != building.end()) {
        // If A holds B and B names A, the list is A, B when the inner entry is reached, so A is
        // found and the recursion ends.
        ctx.Problem("template cycle: " + path.get<std::string>() + " contains itself, left out");
    } else {
        // With 3 problems before and 5 after, a check cuts the list back to 3. A normal load keeps
        // all 5, since no separate template pass reports them.
        const std::size_t before = ctx.problems.size();
        BuildTemplateFile(file, path.get<std::string>() + ".object.json", scene, parent, ctx);
        if (ctx.checkOnly) ctx.problems.resize(before);
    }
    ctx.field.clear();
}

void BuildObject(const json& j, Scene& scene, SceneObject* parent, LoadContext& ctx) {
    // Kept so the path can be put back for the next sibling; the early returns below happen before
    // it is changed.
    const std::string outerPath = ctx.objectPath;
    if (!j.is_object()) {
        ctx.Problem("object entry is not an object");
        return;
    }
    if (j.contains("template")) {
        BuildTemplateEntry(j, scene, parent, ctx);
        return;
    }
    const auto nameEntry = j.find("name");
    // The name is needed before the loop, to create the object and to label its problems. A
    // missing name quietly becomes "Object"; one of the wrong type does too, and is reported in
    // the loop.
    const bool named = nameEntry != j.end() && nameEntry->is_string();
    const std::string name = named ? nameEntry->get<std::string>() : std::string("Object");
    SceneObject& obj = parent ? parent->CreateChild(name) : scene.CreateRoot(name);
    obj.SetBuilding();
    ctx.objectPath = outerPath.empty() ? name : outerPath + "/" + name;
    // Keys arrive sorted, not in file order, so "children" is handled before "components" and
    // "rect". Code run while a child is built cannot count on its parent's components or rect.
    for (auto& [key, v] : j.items()) {
        ctx.field.clear();
        if (key == "name") {
            if (!v.is_string()) ctx.Problem("name: wrong type, expected string");
        } else if (key == "active") {
            if (v.is_boolean())
                obj.SetActive(v.get<bool>());
            else
                ctx.Problem("active: wrong type, expected bool");
        } else if (key == "rect") {
            ReadRect(v, obj.rect, ctx);
        } else if (key == "components") {
            if (!v.is_array())
                ctx.Problem("components: wrong type, expected list");
            else
                for (auto& c : v) BuildComponent(c, obj, ctx);
        } else if (key == "children") {
            if (!v.is_array()) {
                ctx.Problem("children: wrong type, expected list");
            } else if (ctx.depth == kMaxObjectDepth) {
                ctx.Problem("children: nested deeper than " + std::to_string(kMaxObjectDepth) +
                            " objects, left out");
            } else {
                // A root has depth 0 and each level adds one, so the deepest object allowed sits
                // at kMaxObjectDepth and its children are left out.
                ++ctx.depth;
                for (auto& c : v) BuildObject(c, scene, &obj, ctx);
                --ctx.depth;
            }
        } else {
            ctx.field = key;
            ctx.Problem("unknown field");
        }
    }
    ctx.field.clear();
    ctx.objectPath = outerPath;
}

json ParseSceneText(std::string_view text) {
    // The flags turn exceptions off and let comments through; bad text gives a discarded value
    // that BuildSceneFromJson reports.
    return json::parse(text, nullptr, false, true);
}

std::unique_ptr<Scene> BuildScene(std::string_view name, std::string_view text, LoadContext& ctx) {
    return BuildSceneFromJson(name, ParseSceneText(text), ctx);
}

std::unique_ptr<Scene> BuildSceneFromJson(std::string_view name, const json& doc,
                                          LoadContext& ctx) {
    if (doc.is_discarded() || !doc.is_object()) {
        ctx.Problem("not valid JSON");
        return nullptr;
    }
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || *format != kSceneFormat) {
        ctx.field = "format";
        ctx.Problem("unsupported format (expected " + std::to_string(kSceneFormat) + ")");
        ctx.field.clear();
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(std::string(name));
    auto objects = doc.find("objects");
    // A missing list still gives a scene, though an empty one; null is kept for text that is not
    // an object or has the wrong format.
    if (objects == doc.end() || !objects->is_array()) {
        ctx.Problem("no \"objects\" list");
        return scene;
    }
    for (auto& o : *objects) BuildObject(o, *scene, nullptr, ctx);
    for (auto& [key, v] : doc.items())
        if (key != "format" && key != "objects" && key != "name" && key != "description") {
            ctx.field = key;
            ctx.Problem("unknown field");
            ctx.field.clear();
        }
    return scene;
}

void ResolveRefs(LoadContext& ctx, const std::vector<SceneObject*>& roots) {
    // Each entry carries the place it was read from, so messages use that instead of Problem,
    // whose current position has moved on.
    for (auto& ref : ctx.refs) {
        SceneObject* target = ResolvePath(ref.path, roots);
        if (!target)
            ctx.problems.push_back(ref.where + ": broken reference '" + ref.path +
                                   "': no such object");
        else if (!ref.assign(target))
            ctx.problems.push_back(ref.where + ": broken reference '" + ref.path + "': no " +
                                   ref.expected + " there");
    }
    // Emptied so that another call does not assign or report the same references again.
    ctx.refs.clear();
}

SceneObject* BuildTemplateFile(const std::string& file, const std::string& label, Scene& scene,
                               SceneObject* parent, LoadContext& outer) {
    // An unreadable file becomes empty text, which fails to parse and gets the same message as bad
    // JSON. Unlike scene text, a template may not contain comments.
    const json j = json::parse(ReadWholeFile(file).value_or(""), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        outer.problems.push_back(label +
                                 ": (template): not an object template (expected one JSON object)");
        return nullptr;
    }
    std::vector<std::string>& building = TemplatesBeingBuilt();
    // A new context labels problems with the template's name and keeps its references apart from
    // the outer ones. The depth is carried over so that nesting through templates counts toward
    // the same limit.
    LoadContext ctx(label, outer.GetResources());
    ctx.checkOnly = outer.checkOnly;
    ctx.depth = outer.depth;
    auto built = [&] { return parent ? parent->ChildCount() : scene.Roots().size(); };
    // New objects go last in their list, so a count that grows from 2 to 3 means the last entry is
    // the one just built.
    const std::size_t before = built();
    building.push_back(file);
    BuildObject(j, scene, parent, ctx);
    building.pop_back();
    // Nothing is built when the object is itself an entry naming a template that is left out.
    SceneObject* made = built() == before ? nullptr
                        : parent          ? parent->Child(parent->ChildCount() - 1)
                                          : scene.Roots().back().get();
    // The new object is the only root offered, so a path must start with its name and cannot reach
    // outside the template.
    if (made) ResolveRefs(ctx, {made});
    for (auto& p : ctx.problems) outer.problems.push_back(std::move(p));
    return made;
}

}  // namespace Engine
