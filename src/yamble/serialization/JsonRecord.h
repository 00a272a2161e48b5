#pragma once
// How a saved record maps to a JSON object. A record lists its saved members once, in
// declaration order, and that order is the order in the file:
//
//   struct ArcadeProgress {
//       int highScore = 0;
//       template <class F> static void JsonMembers(F& f) {
//           f.Member("highScore", &ArcadeProgress::highScore);
//       }
//   };
//
// Members are numbers, bools, strings, anything else nlohmann-json converts, records of
// their own, or lists of records. Reading keeps the default of a member the file does not
// have and refuses a member of the wrong kind, so a damaged file never yields a half-read
// record.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Yamble::Serialization {

using Document = nlohmann::ordered_json;

template <class T>
Document ToJson(const T& record);
template <class T>
bool FromJson(const Document& j, T& record, std::string& problem);

namespace Detail {

template <class T>
struct HasMembers {
    struct Probe {
        template <class M>
        void Member(const char*, M T::*) {}
    };
    static constexpr bool value = requires(Probe & p) { T::JsonMembers(p); };
};

template <class M>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};

template <class M>
constexpr bool IsRecordList() {
    if constexpr (IsList<M>::value)
        return HasMembers<typename M::value_type>::value;
    else
        return false;
}

template <class M>
Document ValueToJson(const M& value) {
    if constexpr (HasMembers<M>::value) {
        return ToJson(value);
    } else if constexpr (IsRecordList<M>()) {
        Document out = Document::array();
        for (const auto& e : value) out.push_back(ToJson(e));
        return out;
    } else {
        return Document(value);
    }
}

// A number too large for the member would otherwise be cut down to a different value.
template <class M>
bool FitsIn(const Document& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<M>::max());
    const std::int64_t v = j.get<std::int64_t>();
    return std::cmp_greater_equal(v, std::numeric_limits<M>::min()) &&
           std::cmp_less_equal(v, std::numeric_limits<M>::max());
}

template <class M>
bool KindMatches(const Document& j) {
    if constexpr (std::is_same_v<M, bool>)
        return j.is_boolean();
    else if constexpr (std::is_integral_v<M>)
        return j.is_number_integer() && FitsIn<M>(j);
    else if constexpr (std::is_floating_point_v<M>)
        return j.is_number() && std::fabs(j.get<double>()) <= double(std::numeric_limits<M>::max());
    else if constexpr (std::is_same_v<M, std::string>)
        return j.is_string();
    else if constexpr (IsList<M>::value)  // the converter would narrow each element silently
        return j.is_array() && std::all_of(j.begin(), j.end(), [](const Document& e) {
                   return KindMatches<typename M::value_type>(e);
               });
    else
        return true;  // the converter itself decides
}

template <class M>
bool ValueFromJson(const Document& j, M& out, std::string& problem) {
    if constexpr (HasMembers<M>::value) {
        return FromJson(j, out, problem);
    } else if constexpr (IsRecordList<M>()) {
        if (!j.is_array()) {
            problem = std::string("has a ") + j.type_name() + " value";
            return false;
        }
        M list;
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename M::value_type& e = list.emplace_back();
            std::string why;
            if (!FromJson(j[i], e, why)) {
                problem = "element " + std::to_string(i) + ": " + why;
                return false;
            }
        }
        out = std::move(list);
        return true;
    } else {
        if (!KindMatches<M>(j)) {
            problem = std::string("has a ") + j.type_name() + " value";
            return false;
        }
        try {
            j.get_to(out);
        } catch (const nlohmann::json::exception& e) {
            problem = e.what();
            return false;
        }
        return true;
    }
}

template <class T>
struct Writer {
    const T& record;
    Document& out;
    template <class M>
    void Member(const char* name, M T::*member) {
        out[name] = ValueToJson(record.*member);
    }
};

template <class T>
struct Reader {
    const Document& in;
    T& record;
    std::string& problem;
    bool ok = true;
    template <class M>
    void Member(const char* name, M T::*member) {
        if (!ok) return;
        auto it = in.find(name);
        if (it == in.end()) return;
        std::string why;
        if (ValueFromJson(*it, record.*member, why)) return;
        problem = std::string("member \"") + name + "\" " + why;
        ok = false;
    }
};

}  // namespace Detail

template <class T>
Document ToJson(const T& record) {
    Document out = Document::object();
    Detail::Writer<T> writer{record, out};
    T::JsonMembers(writer);
    return out;
}

template <class T>
bool FromJson(const Document& j, T& record, std::string& problem) {
    if (!j.is_object()) {
        problem = std::string("expected an object, found ") + j.type_name();
        return false;
    }
    Detail::Reader<T> reader{j, record, problem};
    T::JsonMembers(reader);
    return reader.ok;
}

}  // namespace Yamble::Serialization
