/*
 * Plain records that carry a tween from designer data to playback. Each move, fade, scale,
 * rotation or colour record pairs its value with a TweenData, which Steps::Build reads to work out
 * a step's end and then hands to the step. A number record holds both of its ends and keeps its
 * time data by value. The Describe templates give a visitor each field with its name, and the
 * codec at the end reads shared time data from JSON.
 */
#pragma once
// Designer-level step descriptions: a target value plus how to get there. The time data is
// shared, so every step built from a description draws from (and clamps) the same ranges.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodecs.h"
#include "yamble/generics/TimeData.h"
#include "yamble/tween/core/TweenTypes.h"
#include "yamble/tween/easing/Easing.h"

namespace Yamble::Tween {

using SharedTimeData = std::shared_ptr<Generic::TimeData>;

struct TweenData {
    TweenData() = default;
    TweenData(TweenType tweenType, Easing easeType, SharedTimeData timeData);
    TweenData(Easing easeType, SharedTimeData timeData);
    // Explicit, so a bare time data pointer does not silently become a linear To step.
    explicit TweenData(SharedTimeData timeData);

    // To makes the value the step's end, By adds it to the step's start: with a start of 10 and a
    // value of 5, Steps::Build ends the step at 5 for To and at 15 for By.
    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    // Every default record makes its own time data, but copying a record copies only the pointer
    // and so shares it. If it is null, TweenLerpData puts default time data in its place.
    SharedTimeData m_timeData = std::make_shared<Generic::TimeData>();

    template <class F>
    static void Describe(F& f) {
        // The names are strings separate from the member pointers, so renaming a member does not
        // change the name the visitor gets.
        f.Field("m_tweenType", &TweenData::m_tweenType);
        f.Field("m_easeType", &TweenData::m_easeType);
        f.Field("m_timeData", &TweenData::m_timeData);
    }
};

struct MoveData {
    MoveData() = default;
    MoveData(Engine::Vec2 pos, float duration, TweenType tweenType, Easing ease, float delay);
    MoveData(Engine::Vec2 pos, Generic::RangeData duration, TweenType tweenType, Easing ease);
    MoveData(Engine::Vec2 pos, TweenData tween) : m_pos(pos), m_tween(std::move(tween)) {}

    Engine::Vec2 m_pos;
    TweenData m_tween;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_pos", &MoveData::m_pos);
        f.Field("m_tween", &MoveData::m_tween);
    }
};

struct FadeData {
    FadeData() = default;
    FadeData(float alpha, float duration, Easing ease, float delay);
    FadeData(float alpha, TweenData tween) : m_alpha(alpha), m_tween(std::move(tween)) {}

    float m_alpha = 0;
    TweenData m_tween;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_alpha", &FadeData::m_alpha);
        f.Field("m_tween", &FadeData::m_tween);
    }
};

struct ScaleData {
    ScaleData() = default;
    ScaleData(Engine::Vec2 scale, float duration, Easing ease, float delay);
    ScaleData(Engine::Vec2 scale, TweenData tween) : m_scale(scale), m_tween(std::move(tween)) {}

    Engine::Vec2 m_scale;
    TweenData m_tween;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_scale", &ScaleData::m_scale);
        f.Field("m_tween", &ScaleData::m_tween);
    }
};

struct RotationData {
    RotationData() = default;
    RotationData(float rotation, float duration, Easing ease, float delay);
    RotationData(float rotation, TweenData tween)
        : m_rotation(rotation), m_tween(std::move(tween)) {}

    float m_rotation = 0;  // degrees
    TweenData m_tween;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_rotation", &RotationData::m_rotation);
        f.Field("m_tween", &RotationData::m_tween);
    }
};

struct ColorData {
    ColorData() = default;
    ColorData(Engine::Color color, TweenData tween) : m_color(color), m_tween(std::move(tween)) {}

    Engine::Color m_color;
    TweenData m_tween;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_color", &ColorData::m_color);
        f.Field("m_tween", &ColorData::m_tween);
    }
};

// A number always runs from m_from to m_to; it has no tween type.
struct NumberData {
    NumberData() = default;
    NumberData(float from, float to, Easing ease, Generic::TimeData timeData)
        : m_from(from), m_to(to), m_easeType(ease), m_timeData(timeData) {}

    float m_from = 0;
    float m_to = 0;
    Easing m_easeType = Easing::Linear;
    // Held by value: a copied NumberData has its own ranges, where a copied TweenData shares them.
    Generic::TimeData m_timeData;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_from", &NumberData::m_from);
        f.Field("m_to", &NumberData::m_to);
        f.Field("m_easeType", &NumberData::m_easeType);
        f.Field("m_timeData", &NumberData::m_timeData);
    }
};

}  // namespace Yamble::Tween

namespace Engine {

// Loading reads into a fresh copy, so a record never writes into time data that a clone or a
// running step still shares.
template <>
struct Codec<Yamble::Tween::SharedTimeData> {
    static const char* Name() { return "object"; }
    static bool Read(const nlohmann::json& j, Yamble::Tween::SharedTimeData& out,
                     LoadContext& ctx) {
        // Starts from the present values, or from defaults when out is null, so whatever the read
        // leaves alone keeps its value.
        auto fresh =
            std::make_shared<Yamble::Generic::TimeData>(out ? *out : Yamble::Generic::TimeData{});
        // On failure out still points at the old time data, since the pointer is replaced only
        // after a successful read.
        if (!Codec<Yamble::Generic::TimeData>::Read(j, *fresh, ctx)) return false;
        out = std::move(fresh);
        return true;
    }
    static void Remap(Yamble::Tween::SharedTimeData&, const RemapTable&) {}
};

}  // namespace Engine
