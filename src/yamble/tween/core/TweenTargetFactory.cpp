/*
 * Maps a target type to the class that reads and writes it, for one property kind at a time.
 * Create picks the class at run time, and Make decides at compile time whether that class supports
 * the kind, by looking for the matching ITweenTarget among its bases. A pair that does not fit, or
 * an unknown type, is reported with the object's path and gives null.
 */
#include "yamble/tween/core/TweenTargetFactory.h"

#include <string>
#include <type_traits>

#include "engine/scene/SceneObject.h"
#include "yamble/tween/core/TweenErrors.h"
#include "yamble/tween/core/TweenTargets.h"

namespace Yamble::Tween {

namespace {

template <class T>
const char* PropertyName() {
    if constexpr (std::is_same_v<T, TweenMoveData>) return "position";
    if constexpr (std::is_same_v<T, TweenRotationData>) return "rotation";
    if constexpr (std::is_same_v<T, TweenScaleData>) return "scale";
    if constexpr (std::is_same_v<T, TweenFadeData>) return "alpha";
    if constexpr (std::is_same_v<T, TweenColorData>) return "colour";
    if constexpr (std::is_same_v<T, TweenNumberData>) return "number";
    // Left for TweenAnimData; a new kind without its own line above would be named like this too.
    return "sprite frames";
}

template <class T, class Target>
std::shared_ptr<ITweenTarget<T>> Make(Engine::SceneObject& object, const char* typeName) {
    // Has to be if constexpr: a Target without this base does not convert to the return type, so
    // an ordinary if would not compile.
    if constexpr (std::is_base_of_v<ITweenTarget<T>, Target>) {
        return std::make_shared<Target>(object);
    } else {
        ReportTweenError(object.Path() + ": tween target " + typeName + " has no " +
                         PropertyName<T>() + " to tween");
        return nullptr;
    }
}

}  // namespace

template <class T>
std::shared_ptr<ITweenTarget<T>> TweenTargetFactory<T>::Create(TargetType type,
                                                               Engine::SceneObject& object) {
    switch (type) {
        case TargetType::Image:
            return Make<T, TargetImage>(object, "Image");
        case TargetType::CanvasGroup:
            return Make<T, TargetCanvasGroup>(object, "CanvasGroup");
        case TargetType::UIRect:
            return Make<T, TargetUIRect>(object, "UIRect");
        case TargetType::Text:
            return Make<T, TargetText>(object, "Text");
        case TargetType::Transform:
            return Make<T, TargetTransform>(object, "Transform");
        case TargetType::SpriteRenderer:
            return Make<T, TargetSpriteRenderer>(object, "SpriteRenderer");
    }
    // Reached when type holds a number that matches none of the cases, which an enum variable can
    // do.
    ReportTweenError(object.Path() + ": tween target type " + std::to_string(int(type)) +
                     " is unknown");
    return nullptr;
}

// The body of Create is visible only in this file, so each kind used elsewhere needs its
// instantiation here to link.
template struct TweenTargetFactory<TweenMoveData>;
template struct TweenTargetFactory<TweenRotationData>;
template struct TweenTargetFactory<TweenScaleData>;
template struct TweenTargetFactory<TweenFadeData>;
template struct TweenTargetFactory<TweenColorData>;
template struct TweenTargetFactory<TweenNumberData>;
template struct TweenTargetFactory<TweenAnimData>;

}  // namespace Yamble::Tween
