/*
 * Reads numbers, colours, records and resource paths out of parsed JSON. False from a reader means
 * the value has the wrong form and leaves the message to the caller; a problem the reader reports
 * itself goes with true, so it is not reported twice. ReadFields drives a whole record, matching
 * members to the field table and keeping the field path in the context up to date.
 */
#include "engine/scene/FieldCodecs.h"

#include <algorithm>
#include <cstdio>

#include "engine/resources/Resources.h"

namespace Engine {

bool ReadFloat(const nlohmann::json& j, float& out) {
    if (!FitsIn<float>(j)) return false;
    out = j.get<float>();
    return true;
}

bool ReadFloats(const nlohmann::json& j, float* out, int n) {
    // Collected here first, so a bad third number does not leave the first two written. The target
    // must be n adjacent floats, such as the x, y, z of a vector.
    float read[4];
    if (n > 4 || !j.is_array() || int(j.size()) != n) return false;
    for (int i = 0; i < n; ++i)
        if (!ReadFloat(j[i], read[i])) return false;
    std::copy(read, read + n, out);
    return true;
}

static bool ReadHexColor(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha starts at 255 for the short form. #ff8000 runs the loop three times; its 80 gives 8 *
    // 16 + 0 = 128, stored as 128 / 255, about 0.5.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = s[1 + i * 2 + k];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            byte = byte * 16 + unsigned(d);
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) return ReadHexColor(j.get<std::string>(), out);
    Color read{0, 0, 0, 1};
    // Three numbers are accepted too and leave alpha at 1.
    if (!ReadFloats(j, &read.r, j.is_array() && j.size() == 3 ? 3 : 4)) return false;
    out = read;
    return true;
}

void ReadFields(const std::vector<FieldInfo>& fields, const nlohmann::json& j, void* obj,
                LoadContext& ctx, const char* skipKey) {
    const std::string outer = ctx.field;
    for (auto& [key, value] : j.items()) {
        if (skipKey && key == skipKey) continue;
        // Inside a field style, the member color is reported as style.color. Members absent from
        // the JSON are not visited, so they keep the value the object already had.
        ctx.field = outer.empty() ? key : outer + "." + key;
        const FieldInfo* info = nullptr;
        for (auto& f : fields)
            if (f.name == key) info = &f;
        if (!info)
            ctx.Problem("unknown field");
        else
            info->read(obj, value, ctx);
    }
    ctx.field = outer;
}

// `problem` names what is wrong with the resource (empty when it is fine); `load` gets it.
template <class P, class Problem, class Load>
static bool ReadResource(const nlohmann::json& j, P& out, LoadContext& ctx, Problem problem,
                         Load load) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return false;
    const std::string path = j.get<std::string>();
    // Cleared before the lookups, so a missing resource leaves none rather than the former one; a
    // value of the wrong type has returned earlier and changed nothing.
    out.reset();
    if (path.empty()) return true;
    Resources* res = ctx.GetResources();
    if (!res) return true;
    if (const std::string what = problem(*res, path, ctx.checkOnly); !what.empty()) {
        ctx.Problem(what);
        return true;
    }
    if (!ctx.checkOnly) out = load(*res, path);
    return true;
}

bool ReadSprite(const nlohmann::json& j, SpritePtr& out, LoadContext& ctx) {
    // The checker decodes every picture: a damaged one is a problem like a missing one.
    return ReadResource(
        j, out, ctx,
        [](Resources& r, const std::string& p, bool checking) {
            if (checking) return r.CheckSprite(p);
            return r.HasSprite(p) ? std::string() : "no sprite '" + p + "'";
        },
        [](Resources& r, const std::string& p) { return r.LoadSprite(p); });
}

bool ReadClip(const nlohmann::json& j, ClipPtr& out, LoadContext& ctx) {
    return ReadResource(
        j, out, ctx,
        [](Resources& r, const std::string& p, bool) {
            return r.HasClip(p) ? std::string() : "no clip '" + p + "'";
        },
        [](Resources& r, const std::string& p) { return r.LoadClip(p); });
}

}  // namespace Engine
