/*
 * Turns a static Describe into a table of type-erased field operations. Field takes a member
 * pointer, picks the Codec for the member's type and stores closures that read, copy, remap and,
 * where there is something to check, check that member; ReadFields and the nested-record codec
 * then work from the table alone. Plain values are filled at once, but references are only queued
 * in the context, so objects being read must stay at their addresses until that queue has run. For
 * a clone, copy comes first and remap second.
 */
#pragma once
// How each field type is read from scene JSON, copied by clones and remapped.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Label.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// True when T::Describe can be called with a Fields table. The compiler settles this at the first
// use, so T must be a complete type by then.
template <class T>
struct HasDescribe<
    T, std::void_t<decltype(T::template Describe<Fields<T>>(std::declval<Fields<T>&>()))>>
    : std::true_type {};

// A number that does not fit the field is refused rather than wrapped or overflowed.
template <class T>
bool FitsIn(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<T>) {
        // For a 16-bit unsigned field, 70000 is compared with 65535 here and refused; -1 takes the
        // signed path below and fails in_range.
        if (j.is_number_unsigned())
            return std::cmp_less_equal(j.get<std::uint64_t>(), std::numeric_limits<T>::max());
        // A number written with a fraction, even 2.0, does not count as an integer and is refused.
        if (!j.is_number_integer()) return false;
        const std::int64_t v = j.get<std::int64_t>();
        return std::in_range<T>(v);
    } else {
        // Measured as a double, because 1e39 would already be out of range as a float, whose limit
        // is about 3.4e38.
        return j.is_number() && std::fabs(j.get<double>()) <= double(std::numeric_limits<T>::max());
    }
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static const char* Name() { return std::is_integral_v<T> ? "int" : "float"; }
    static bool Read(const nlohmann::json& j, T& out, LoadContext&) {
        if (!FitsIn<T>(j)) return false;
        out = j.get<T>();
        return true;
    }
    static void Remap(T&, const RemapTable&) {}
};

// The file holds the enumerator's number, not its name, so renumbering an enum changes the meaning
// of existing files.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static const char* Name() { return "int"; }
    static bool Read(const nlohmann::json& j, T& out, LoadContext&) {
        if (!FitsIn<int>(j)) return false;
        out = T(j.get<int>());
        return true;
    }
    static void Remap(T&, const RemapTable&) {}
};

template <>
struct Codec<bool> {
    static const char* Name() { return "bool"; }
    static bool Read(const nlohmann::json& j, bool& out, LoadContext&) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static void Remap(bool&, const RemapTable&) {}
};

template <>
struct Codec<std::string> {
    static const char* Name() { return "string"; }
    static bool Read(const nlohmann::json& j, std::string& out, LoadContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static void Remap(std::string&, const RemapTable&) {}
};

// A finite float; false for anything else, including numbers beyond float range.
bool ReadFloat(const nlohmann::json& j, float& out);
// Exactly n floats (n <= 4); `out` is left as it was unless all of them are good.
bool ReadFloats(const nlohmann::json& j, float* out, int n);
// The registered component name of a type, for messages ("object" for scene objects).
std::string RegisteredName(const std::type_info& type);

template <>
struct Codec<Vec2> {
    static const char* Name() { return "vector2 [x, y]"; }
    static bool Read(const nlohmann::json& j, Vec2& v, LoadContext&) {
        return ReadFloats(j, &v.x, 2);
    }
    static void Remap(Vec2&, const RemapTable&) {}
};

template <>
struct Codec<Vec3> {
    static const char* Name() { return "vector3 [x, y, z]"; }
    static bool Read(const nlohmann::json& j, Vec3& v, LoadContext&) {
        // Two numbers set x and y and leave z alone: [5, 6] read over (1, 2, 3) gives (5, 6, 3).
        if (j.is_array() && j.size() == 2) return ReadFloats(j, &v.x, 2);
        return ReadFloats(j, &v.x, 3);
    }
    static void Remap(Vec3&, const RemapTable&) {}
};

// Colours: "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
bool ReadColor(const nlohmann::json& j, Color& out);

template <>
struct Codec<Color> {
    static const char* Name() { return "colour \"#rrggbb[aa]\""; }
    static bool Read(const nlohmann::json& j, Color& c, LoadContext&) { return ReadColor(j, c); }
    static void Remap(Color&, const RemapTable&) {}
};

template <class T>
struct Codec<std::vector<T>> {
    static const char* Name() { return "list"; }
    static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return false;
        out.clear();
        // Sized once up front: reference elements queue pointers to their slots, and growing the
        // vector afterwards could move them. An element refused for its type keeps its place, so
        // indexes still match the file.
        out.resize(j.size());
        const std::string field = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            if (!Codec<T>::Read(j[i], out[i], ctx)) {
                ctx.Problem(std::string("wrong type, expected ") + Codec<T>::Name());
            }
        }
        ctx.field = field;
        return true;  // element problems are already reported
    }
    static void Remap(std::vector<T>& v, const RemapTable& m) {
        for (auto& e : v) Codec<T>::Remap(e, m);
    }
};

// Sprites and clips: a resource path, or null / "" for none.
bool ReadSprite(const nlohmann::json& j, SpritePtr& out, LoadContext& ctx);
bool ReadClip(const nlohmann::json& j, ClipPtr& out, LoadContext& ctx);

template <>
struct Codec<SpritePtr> {
    static const char* Name() { return "sprite path"; }
    static bool Read(const nlohmann::json& j, SpritePtr& s, LoadContext& ctx) {
        return ReadSprite(j, s, ctx);
    }
    static void Remap(SpritePtr&, const RemapTable&) {}
};

template <>
struct Codec<ClipPtr> {
    static const char* Name() { return "clip path"; }
    static bool Read(const nlohmann::json& j, ClipPtr& c, LoadContext& ctx) {
        return ReadClip(j, c, ctx);
    }
    static void Remap(ClipPtr&, const RemapTable&) {}
};

// References: "@Root/Child/Object" or null.
template <class T>
struct Codec<Ref<T>> {
    static const char* Name() { return "reference \"@path\""; }
    // Queues the lookup instead of doing it, since the target may not have been read yet. The
    // entry keeps the path, the place that named it, the expected type and a closure that fills
    // the slot and answers false when the object has no such component.
    static bool Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        // Searching backwards from position 0 can match only there, so this tests for a leading @.
        if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0) return false;
        Ref<T>* slot = &out;
        ctx.refs.push_back({j.get<std::string>(), ctx.Where(), TypeLabel(), [slot](SceneObject* o) {
                                T* target = Target(o);
                                slot->Reset(target);
                                return target != nullptr;
                            }});
        return true;
    }
    // Runs on a copied reference, which still points at the template's target; a target missing
    // from the table is left as it is.
    static void Remap(Ref<T>& r, const RemapTable& m) {
        T* target = r.Get();
        if (!target) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (auto it = m.find(target); it != m.end())
                r.Reset(static_cast<SceneObject*>(it->second));
        } else {
            // Keys are the Component base, which may sit at another address than T.
            const void* key = static_cast<const Component*>(target);
            // The table's values must have been stored as Component pointers, because a void
            // pointer can only be cast back to the type it came from. The dynamic_cast then finds
            // the T, wherever it sits in the object.
            if (auto it = m.find(key); it != m.end())
                r.Reset(dynamic_cast<T*>(static_cast<Component*>(it->second)));
        }
    }

  private:
    static T* Target(SceneObject* o) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return o;
        else
            return o->GetComponent<T>();
    }
    static std::string TypeLabel() { return RegisteredName(typeid(T)); }
};

// Nested records with their own Describe.
template <class T>
struct Codec<T, std::enable_if_t<HasDescribe<T>::value && !std::is_base_of_v<Component, T>>> {
    static const char* Name() { return "object"; }
    static bool Read(const nlohmann::json& j, T& out, LoadContext& ctx);
    static void Remap(T& v, const RemapTable& m) {
        for (auto& f : Table().list) f.remap(&v, m);
    }
    static const Fields<T>& Table() {
        // Describe runs once, on first use, and the table then lives as long as the program;
        // DataAssetKind relies on that when it stores a pointer to the list.
        static const Fields<T> table = [] {
            Fields<T> f;
            T::Describe(f);
            return f;
        }();
        return table;
    }
};

// Reads the members of `j` into the fields of `obj`, reporting unknown members.
void ReadFields(const std::vector<FieldInfo>& fields, const nlohmann::json& j, void* obj,
                LoadContext& ctx, const char* skipKey);

template <class T>
bool Codec<T, std::enable_if_t<HasDescribe<T>::value && !std::is_base_of_v<Component, T>>>::Read(
    const nlohmann::json& j, T& out, LoadContext& ctx) {
    if (!j.is_object()) return false;
    // Problems in members are reported under their own paths, so the record itself still counts as
    // read. No key is skipped here, unlike the format key of an asset file.
    ReadFields(Table().list, j, &out, ctx, nullptr);
    return true;
}

// The field checks inside nested records and lists, run on a field's value.
template <class T, class = void>
struct NestedChecks {
    static constexpr bool kAny = false;
};

template <class T>
struct NestedChecks<std::vector<T>, std::enable_if_t<NestedChecks<T>::kAny>> {
    static constexpr bool kAny = true;
    static void Run(const std::vector<T>& v, SceneCheck& check) {
        // Labels follow the same pattern as the paths used while reading: [2] from a list, then
        // .speed from a record.
        for (std::size_t i = 0; i < v.size(); ++i)
            check.Within(Label("[", i, "]"), [&] { NestedChecks<T>::Run(v[i], check); });
    }
};

// Whether a record's fields have checks is known only once its table is built, so every
// record counts as having some.
template <class T>
struct NestedChecks<T,
                    std::enable_if_t<HasDescribe<T>::value && !std::is_base_of_v<Component, T>>> {
    static constexpr bool kAny = true;
    static void Run(const T& v, SceneCheck& check) {
        for (const FieldInfo& f : Codec<T>::Table().list)
            if (f.check) check.Within("." + f.name, [&] { f.check(&v, check); });
    }
};

// The closures get objects as void pointers, so callers must pass the address of the C itself, not
// of a base that may sit elsewhere in it. The member may belong to a base B, which lets a type
// describe inherited fields.
template <class C>
template <class T, class B>
requires std::is_base_of_v<B, C> Fields<C>
&Fields<C>::Field(const char* name, T B::*member) {
    FieldInfo info;
    info.name = name;
    info.typeName = Codec<T>::Name();
    info.read = [member](void* obj, const nlohmann::json& value, LoadContext& ctx) {
        // The message depends on the JSON value: 70000 for a 16-bit field is out of range, while
        // the text "70000" is the wrong type.
        if (!Codec<T>::Read(value, static_cast<C*>(obj)->*member, ctx))
            ctx.Problem(std::string(value.is_number() ? "out of range, expected "
                                                      : "wrong type, expected ") +
                        Codec<T>::Name());
    };
    // Plain assignment: an asset pointer ends up shared, and a reference still names the
    // template's target until remap has run.
    info.copy = [member](const void* src, void* dst) {
        static_cast<C*>(dst)->*member = static_cast<const C*>(src)->*member;
    };
    info.remap = [member](void* obj, const RemapTable& m) {
        Codec<T>::Remap(static_cast<C*>(obj)->*member, m);
    };
    // Without checks the function stays empty, which is why it is tested before being called.
    if constexpr (NestedChecks<T>::kAny)
        info.check = [member](const void* obj, SceneCheck& check) {
            NestedChecks<T>::Run(static_cast<const C*>(obj)->*member, check);
        };
    list.push_back(std::move(info));
    return *this;
}

// Builds the ordinary field, then wraps its reader. With a limit of 8, a 12 in the file is read,
// reported and replaced by 8.
template <class C>
template <class T, class B, class L>
requires std::is_base_of_v<B, C> Fields<C>
&Fields<C>::Field(const char* name, T B::*member, AtMost<L> limit) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "a limit bounds a count");
    Field(name, member);
    const T max = T(limit.max);
    FieldInfo& info = list.back();
    // The old reader is moved into the capture before the new closure is assigned, so info.read
    // can be both source and target.
    info.read = [member, max, read = std::move(info.read)](void* obj, const nlohmann::json& value,
                                                           LoadContext& ctx) {
        read(obj, value, ctx);
        // Looks at the stored value, not the JSON: if the read failed, the value the field already
        // had is measured against the limit.
        T& count = static_cast<C*>(obj)->*member;
        if (count <= max) return;
        ctx.Problem(std::to_string(count) + " is over the limit of " + std::to_string(max) + ", " +
                    std::to_string(max) + " is used");
        count = max;
    };
    return *this;
}

// The type_identity_t keeps T from being deduced from the check, so a lambda can be passed and
// converted to the member's FieldCheck.
template <class C>
template <class T, class B>
requires std::is_base_of_v<B, C> Fields<C>
&Fields<C>::Field(const char* name, T B::*member, std::type_identity_t<FieldCheck<T>> check) {
    Field(name, member);
    // Replaces the nested check that the plain Field may have set, so for a record or a list of
    // records only the given check runs.
    list.back().check = [member, check](const void* obj, SceneCheck& sceneCheck) {
        check(static_cast<const C*>(obj)->*member, sceneCheck);
    };
    return *this;
}

}  // namespace Engine
