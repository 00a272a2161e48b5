#pragma once
// Builds the target of a target type for one property kind. A target type that lacks the
// property is logged and gives no target: the tween then runs without touching anything.
#include <memory>

#include "yamble/tween/core/TweenTargetData.h"
#include "yamble/tween/core/TweenTypes.h"

namespace Engine {
class SceneObject;
}

namespace Yamble::Tween {

template <class T>
struct TweenTargetFactory {
    static std::shared_ptr<ITweenTarget<T>> Create(TargetType type, Engine::SceneObject& object);
};

extern template struct TweenTargetFactory<TweenMoveData>;
extern template struct TweenTargetFactory<TweenRotationData>;
extern template struct TweenTargetFactory<TweenScaleData>;
extern template struct TweenTargetFactory<TweenFadeData>;
extern template struct TweenTargetFactory<TweenColorData>;
extern template struct TweenTargetFactory<TweenNumberData>;
extern template struct TweenTargetFactory<TweenAnimData>;

}  // namespace Yamble::Tween
